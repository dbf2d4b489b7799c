/*
 * Maps errno values to short Norwegian causes and builds the operator's messages around them.
 * Related codes share one text, and any other code becomes "Systemfeil" followed by its number.
 */
#include "meet/file_error_text.h"

#include <cerrno>

namespace kavalto {

std::string FileErrorCause(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "Disken er full";
    case EACCES:
    case EPERM:
        return "Ingen skrivetilgang";
    case EROFS:
        return "Skrivebeskyttet filsystem";
    case EIO:
        return "I/U-feil på disken (disken eller minnepinnen kan være skadet eller tatt ut)";
    case EISDIR:
        return "Det er en mappe, ikke en fil";
    case ENAMETOOLONG:
        return "Filnavnet er for langt";
    case ENOENT:
        return "Mappen finnes ikke";
    case ENOTDIR:
        return "En del av stien er en fil, ikke en mappe";
    case EFBIG:
        return "Filen er for stor";
    case EMFILE:
    case ENFILE:
        return "For mange åpne filer";
    case ENXIO:
    case ENODEV:
        return "Det er ikke en vanlig fil";
    case ELOOP:
        return "For mange symbolske lenker";
    case EBUSY:
    case ETXTBSY:
        return "Filen er i bruk";
    case EXDEV:
        return "Filen ligger på et annet filsystem";
    default:
        return "Systemfeil " + std::to_string(error);
    }
}

std::string FileErrorMessage(std::string_view lead, const std::string& path, int error) {
    std::string text(lead);
    if (!path.empty()) text.append(": ").append(path);
    // For example, ("Loggen kan ikke skrives", "/x/a.log", ENOSPC) gives "Loggen kan ikke skrives:
    // /x/a.log – Disken er full". An empty path leaves out ": path".
    if (error != 0) text.append(" – ").append(FileErrorCause(error));
    return text;
}

std::string NotSavedMessage(const std::string& path, int error) {
    std::string text = "IKKE LAGRET: ";
    // The cause comes before the path here. With error 0 the result is just "IKKE LAGRET: "
    // followed by the path.
    if (error != 0) text.append(FileErrorCause(error)).append(" – ");
    return text.append(path);
}

}  // namespace kavalto
