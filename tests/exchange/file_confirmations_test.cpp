// What the operator is told after a file was written, and the question
// before the club's results file is written with classes still empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/cp1252.h"
#include "exchange/file_confirmations.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

TEST(FileConfirmations, TheQuestionCountsTheClassesOfTheRunWithoutResultsAndNamesTheFirstThree) {
    auto meet = std::make_unique<MeetState>();
    MakeFreshMeet(*meet);
    const auto name = [&](int slot) { return Cp1252ToUtf8(FieldText(meet->classLongName[slot])); };
    EXPECT_EQ(ClassesWithoutResultsQuestion(*meet), "") << "no class takes part";

    const int dog = AddEquipage(*meet, "Tass");
    Enter(*meet, dog, 0, 0, 8001);   // Hopp Small 1
    meet->classes[0].inRun[0] = 1;
    meet->classes[1].inRun[0] = 1;  // taking part, but nobody entered: nothing to wait for
    EXPECT_EQ(ClassesWithoutResultsQuestion(*meet), "1 klasse i løpet har ingen resultater: " + name(0) + ". Lagre likevel?");

    SetRun(*meet, dog, 0, 0, 0, 0, 0, 0, 1);  // "Ikke Møtt" is a result
    EXPECT_EQ(ClassesWithoutResultsQuestion(*meet), "");

    for (const int slot : {12, 13, 16, 20}) {
        Enter(*meet, AddEquipage(*meet, "Hund"), slot, 0, 8100 + slot);
        meet->classes[static_cast<size_t>(slot)].inRun[0] = 1;
    }
    EXPECT_EQ(ClassesWithoutResultsQuestion(*meet), "4 klasser i løpet har ingen resultater: " + name(12) + ", " +
                                                        name(13) + ", " + name(16) + ", …. Lagre likevel?");
}

TEST(FileConfirmations, SavesNameTheFileAndPdfsTheirPages) {
    EXPECT_EQ(MeetSavedText("/a/b/stevne.ags"), "Lagret: stevne.ags");
    auto meet = std::make_unique<MeetState>();
    MakeFreshMeet(*meet);
    AddEquipage(*meet, "Tass");
    EXPECT_EQ(MeetOpenedText(*meet, "/a/stevne.ags"), "Åpnet: stevne.ags (1 ekvipasje, 0 lag)");
    EXPECT_EQ(ClubResultsSavedText("/a/resultater.agr"), "VHX resultater lagret: resultater.agr");
    EXPECT_EQ(PdfSavedText(1, "/a/skjema.pdf"), "PDF lagret: 1 side (skjema.pdf)");
    EXPECT_EQ(PdfSavedText(27, "startlister.pdf"), "PDF lagret: 27 sider (startlister.pdf)");
}

}  // namespace
}  // namespace kavalto::test
