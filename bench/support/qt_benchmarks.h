// Benchmarks of the window's drawing run inside a QApplication: text is
// measured and drawn through Qt, which needs its application object.
#pragma once

namespace kavalto {
class CKavaltoView;
}

namespace kavalto::bench {

int RunBenchmarksInQtApplication(int argc, char** argv);

// The view shown at the size and its first paint (which activates page 1
// and reads the autosave) done, so that no timing holds it.
void ShowAfterFirstPaint(CKavaltoView& view, int width, int height);

}  // namespace kavalto::bench
