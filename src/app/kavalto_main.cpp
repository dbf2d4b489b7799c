/*
 * Runs start-up, the event loop and shut-down; a refused start-up exits with 1.
 */
#include "app/kavalto_app.h"

int main(int argc, char** argv) {
    kavalto::CKavaltoApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    const int status = app.exec();
    app.ExitInstance();
    return status;
}
