// A failed write is told with the program's text, the file and the cause
// the system gave, for the failures a secretariat's disk really has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "meet/file_error_text.h"
#include "meet/reported_write.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

// Each path fails for its own reason. An existing folder standing where the file should be gets
// the lagres prefix, and the others get opprettes. Every message is prefix, path, a dash and the
// cause, except for the empty path, which has neither path nor cause.
TEST(FileErrorText, EveryFailureIsToldWithTheFileAndItsCause) {
    const fs::path folder = test::MakeTempFolder("file-error");
    fs::create_directories(folder / "mappe.agr");
    // A plain file, so fil/r.agr asks the system to treat a file as a folder.
    std::ofstream(folder / "fil") << "x";
    // A 300-character file name, longer than the 255 bytes that common file systems allow for a
    // single name.
    const std::string tooLong = (folder / (std::string(300, 'n') + ".ags")).string();
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {(folder / "mappe.agr").string(), "Filen kan ikke lagres: " + (folder / "mappe.agr").string() +
                                              " – Det er en mappe, ikke en fil"},
        {(folder / "mangler" / "r.agr").string(),
         "Filen kan ikke opprettes: " + (folder / "mangler" / "r.agr").string() + " – Mappen finnes ikke"},
        {tooLong, "Filen kan ikke opprettes: " + tooLong + " – Filnavnet er for langt"},
        {(folder / "fil" / "r.agr").string(), "Filen kan ikke opprettes: " + (folder / "fil" / "r.agr").string() +
                                                  " – En del av stien er en fil, ikke en mappe"},
        {"", "Filen kan ikke opprettes"},
    };
    const uint8_t bytes[] = {1, 2, 3};
    for (const auto& c : cases) {
        test::RecordingNotifier notifier;
        EXPECT_FALSE(WriteFileReported(notifier, c.path, bytes));
        EXPECT_EQ(notifier.warnings, std::vector<std::string>{c.message});
    }
    // After all five failures the folder still holds only mappe.agr and fil, and nothing was
    // written into mappe.agr.
    EXPECT_TRUE(fs::is_empty(folder / "mappe.agr"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << "a temporary file was left";
}

TEST(FileErrorText, TheCausesOfADiskThatFails) {
    EXPECT_EQ(FileErrorCause(ENOSPC), "Disken er full");
    EXPECT_EQ(FileErrorCause(EDQUOT), "Disken er full");
    EXPECT_EQ(FileErrorCause(EACCES), "Ingen skrivetilgang");
    EXPECT_EQ(FileErrorCause(EROFS), "Skrivebeskyttet filsystem");
    // rfind with position 0 only tests that the text begins with this prefix; the rest may carry
    // more detail.
    EXPECT_EQ(FileErrorCause(EIO).rfind("I/U-feil", 0), 0U);
    // NotSavedMessage puts the cause before the file, the reverse of the write-failure order.
    EXPECT_EQ(NotSavedMessage("/m/Current.agi", ENOSPC), "IKKE LAGRET: Disken er full – /m/Current.agi");
}

}  // namespace
}  // namespace kavalto
