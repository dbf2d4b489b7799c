// Turns the user guide, Markdown with screenshots beside it, into the PDF
// that the "Bruker - veiledning" button opens. Runs at build time:
//
//   make_guide_pdf brukerveiledning.md "Kavalto Brukerveiledning.pdf"
//
// Pictures are read relative to the Markdown file and scaled to the text
// width; every chapter (##) begins a new page; pages are numbered.
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace {

// Text width of an A4 page with Qt's 2 cm print margins, in the document's
// units (1/96 inch).
constexpr double kTextWidth = (21.0 - 4.0) / 2.54 * 96.0;

// Walks every fragment of every block and treats each image fragment as a file path relative to
// the Markdown's folder. The loaded picture is added as a resource under the same name, so the
// layout never looks at the disk for it. The fragment is then sized: its width is capped at
// kTextWidth (17 / 2.54 * 96 ≈ 642.5) and its height keeps the aspect ratio. It goes on past a
// missing picture, so every missing one is reported before it returns false.
bool LoadPictures(QTextDocument& document, const QString& folder) {
    bool allFound = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage picture(folder + "/" + format.name());
            if (picture.isNull()) {
                // The name is printed as the Markdown wrote it, not joined to the folder.
                std::fprintf(stderr, "make_guide_pdf: finner ikke bildet %s\n", qPrintable(format.name()));
                allFound = false;
                continue;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
            // A picture narrower than the text keeps its own width: a 400 px screenshot stays 400,
            // while a 1200 x 800 one becomes about 642.5 x 428.3.
            const double width = std::min<double>(picture.width(), kTextWidth);
            format.setWidth(width);
            // picture.width() cannot be zero here, because null images were skipped above.
            format.setHeight(width * picture.height() / picture.width());
            // The format is a copy taken from the fragment, so the new size only takes effect when
            // a cursor spanning exactly that fragment sets it back.
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return allFound;
}

// Tables of buttons and keys: thin ruled cells with some air.
void StyleTables(QTextDocument& document) {
    // The first block of a table's cell leads to the table; the later cell blocks reach the same
    // table again.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (table == nullptr) continue;
        QTextTableFormat format = table->format();
        // Padding 4 marks a table already styled, so each table is formatted once however many
        // blocks lead to it.
        if (format.cellPadding() == 4) continue;
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        // Collapsed 1-unit grey borders with no spacing give single thin rules between cells
        // instead of doubled frames.
        format.setBorderCollapse(true);
        format.setBorderBrush(QColor(0x80, 0x80, 0x80));
        // Each table spans the full text width.
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

// Gives every level-2 heading (a "##" chapter) a page break before it. blockFormat() returns a
// copy, so the format is written back through a cursor on the block.
void BreakBeforeChapters(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // With no display platform already chosen, Qt runs offscreen, so the tool works on a build
    // machine with no display. It is set before QGuiApplication, which picks the platform when it
    // is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Wrong usage exits with 2; every other failure exits with 1.
    if (argc != 3) {
        std::fprintf(stderr, "bruk: make_guide_pdf VEILEDNING.md UT.pdf\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_guide_pdf: kan ikke lese %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QTextDocument document;
    QFont font("Liberation Sans");
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // Pictures resolve against the Markdown file's absolute folder. A missing one stops the run
    // before any PDF is written.
    if (!LoadPictures(document, QFileInfo(source).absolutePath())) return 1;
    StyleTables(document);
    BreakBeforeChapters(document);

    const QString out = QString::fromLocal8Bit(argv[2]);
    // The PDF is written beside the target as ".tmp", so an existing guide is only replaced by a
    // finished one.
    const QString partial = out + ".tmp";
    {
        // The writer lives in its own scope, so its destructor finishes the file before the
        // rename.
        QPdfWriter writer(partial);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle("Kavalto Brukerveiledning");
        writer.setCreator("Kavalto");
        // The document has no page size of its own, so print lays it out on the writer's A4 pages
        // with Qt's 2 cm margins and page numbers.
        document.print(&writer);
    }
    // QFile::rename does not overwrite, so the old PDF is removed first.
    QFile::remove(out);
    // On failure the finished ".tmp" file stays behind.
    if (!QFile::rename(partial, out)) {
        std::fprintf(stderr, "make_guide_pdf: kan ikke skrive %s\n", argv[2]);
        return 1;
    }
    return 0;
}
