// What every fuzz target needs before its first input: a Qt application without a display, so
// that documents, fonts and text codecs behave as in the program.
#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a window every message box is logged; ten million inputs would fill the disk with
    // them. TNX_FUZZ_VERBOSE=1 shows them when replaying one input.
    if (!getenv("TNX_FUZZ_VERBOSE"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}
