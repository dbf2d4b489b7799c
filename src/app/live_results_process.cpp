/*
 * Runs the live results server as a child kavalto-cli process. Start reads the port and options
 * from the settings group "Live", launches "serve" on the autosave and waits up to ten seconds for
 * the line announcing where it listens. A nonzero port_ then marks it running. Running notices a
 * process that ended by itself and keeps its error output as the problem, which Address and
 * LiveResultsStatus pass on. Stop terminates, then kills, and the destructor calls it.
 */
#include "app/live_results_process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "app/app_state.h"
#include "app/program_info.h"
#include "meet/meet_file.h"

namespace kavalto {
namespace {

// Polled as 100 steps of 100 ms.
constexpr int kStartSeconds = 10;

// kavalto-cli: the setting Live/Program, else beside the program, else on the PATH.
QString CliProgram(const QSettings& settings) {
    // The setting is used as given, with no check that it can run.
    const QString set = settings.value("Program").toString();
    if (!set.isEmpty()) return set;
    const QString beside = QCoreApplication::applicationDirPath() + "/kavalto-cli";
    if (QFileInfo(beside).isExecutable()) return beside;
    // Empty when it is not on the PATH either; Start reports that.
    return QStandardPaths::findExecutable("kavalto-cli");
}

// simplified() folds newlines, so multi-line error output fits one status line.
std::string Trimmed(const QByteArray& text) { return QString::fromUtf8(text).simplified().toStdString(); }

}  // namespace

std::string MachineLanAddress() {
    // Takes the first IPv4 address of the first interface, in Qt's order, that is up and not
    // loopback. IPv6-only interfaces are passed over.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) return entry.ip().toString().toStdString();
        }
    }
    return "127.0.0.1";
}

LiveResultsProcess::LiveResultsProcess(const AppState& app) : app_(app) {}

LiveResultsProcess::~LiveResultsProcess() { Stop(); }

bool LiveResultsProcess::Start(std::string& error) {
    // A second start while running succeeds without a new process.
    if (Running()) return true;
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.beginGroup("Live");
    bool number = false;
    // A missing setting gives 8080; text that is not a number fails toInt and is refused.
    const int port = settings.value("Port", 8080).toInt(&number);
    if (!number || port < 0 || port > 65535) {
        error = problem_ = "Live resultater: innstillingen Live/Port er ingen port (0 til 65535)";
        return false;
    }
    const QString program = CliProgram(settings);
    if (program.isEmpty()) {
        error = problem_ = "Live resultater: finner ikke kavalto-cli ved siden av programmet";
        return false;
    }
    QStringList arguments{"serve", QString::fromStdString(AutosavePath(app_.dataFolder)), "--port",
                          QString::number(port)};
    if (settings.value("HideHandlers", false).toBool()) arguments << "--hide-handlers";
    process_.setProgram(program);
    process_.setArguments(arguments);
    // Separate channels keep the error output out of the stdout being scanned; it is kept as the
    // failure reason.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();
    // The server says where it listens, or why it cannot, within seconds.
    QByteArray out;
    const QRegularExpression listening("Lytter på http://[^\\s]+:(\\d+)/");
    QRegularExpressionMatch match;
    for (int waited = 0; waited < kStartSeconds * 10; ++waited) {
        // A process that is not running and cannot be started failed to launch or has already
        // exited, so waiting ends early.
        if (process_.state() == QProcess::NotRunning && !process_.waitForStarted(0)) break;
        process_.waitForReadyRead(100);
        // The output is accumulated, so a line split across reads still matches.
        out += process_.readAllStandardOutput();
        match = listening.match(QString::fromUtf8(out));
        if (match.hasMatch()) break;
    }
    // On timeout or early exit the error output becomes the reason; without any, the program path
    // is shown.
    if (!match.hasMatch()) {
        const std::string why = Trimmed(process_.readAllStandardError());
        // Also ends a server that is running but never printed the line.
        Stop();
        error = problem_ = "Live resultater startet ikke" + (why.empty() ? std::string(" (") + program.toStdString() + ")" : ": " + why);
        return false;
    }
    port_ = match.captured(1).toInt();
    problem_.clear();
    return true;
}

void LiveResultsProcess::Stop() {
    // Zeroed first, so Running() reports false at once.
    port_ = 0;
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // Three seconds to end after terminate, then kill and one second more.
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

bool LiveResultsProcess::Running() {
    if (port_ == 0) return false;
    if (process_.state() == QProcess::Running) return true;
    // It ended by itself: say so where the address stood.
    const std::string why = Trimmed(process_.readAllStandardError());
    problem_ = "Live resultater stoppet" + (why.empty() ? std::string() : ": " + why);
    // Cleared so the next call returns false without rebuilding the problem text.
    port_ = 0;
    return false;
}

std::string LiveResultsProcess::Address() {
    if (!Running()) return {};
    // The LAN address is looked up again on each call.
    return "http://" + MachineLanAddress() + ":" + std::to_string(port_) + "/";
}

}  // namespace kavalto
