// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivatePulseServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/types.h>

namespace quorinth::test
{
namespace
{

// One name is used for loading the null sink, for recording its monitor, and for muting it and
// setting its volume.
constexpr const char *kSinkName = "quorinth_test";
constexpr int kStartSeconds = 10;
constexpr int kStopMilliseconds = 5000;

std::runtime_error failure(const QString &what)
{
    return std::runtime_error(what.toStdString());
}

// The child gets SIGTERM when the test process ends, however it ends, so that no server outlives
// a crashed or timed-out test.
void dieWithParent(QProcess &process)
{
    // The modifier runs in the child before it executes the program. PR_SET_PDEATHSIG is specific
    // to Linux.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Only a running process: the process id 0 of one that is not would signal our whole group.
void sendSignal(const QProcess &process, int signal)
{
    if (process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(process.processId()), signal);
}

// The given signal goes first. If the process has not ended after 5 s it is killed, and waited for
// up to 5 s more.
void stop(QProcess &process, int signal)
{
    if (process.state() == QProcess::NotRunning)
        return;
    sendSignal(process, signal);
    if (!process.waitForFinished(kStopMilliseconds)) {
        process.kill();
        process.waitForFinished(kStopMilliseconds);
    }
}

void spinEvents()
{
    // Delivers pending Qt events for up to 5 ms, then sleeps 5 ms, so polling loops let QProcess
    // update without spinning the CPU.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(5);
}

} // namespace

PrivatePulseServer::PrivatePulseServer()
    : runtimeDirectory_(QDir::tempPath() + QStringLiteral("/quorinth-pulse-XXXXXX"))
{
    if (!runtimeDirectory_.isValid())
        throw failure(QStringLiteral("cannot make a runtime directory for pulseaudio"));
    const QString directory = runtimeDirectory_.path();
    // The same socket path the native protocol module is loaded with below, prefixed with "unix:".
    address_ = QStringLiteral("unix:") + directory + QStringLiteral("/native");

    // The server keeps its state, cookie and sockets in the private directory, not in $HOME.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory);
    environment.insert(QStringLiteral("HOME"), directory);
    // A PULSE_SERVER set in the caller's environment must not reach the server.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    server_.setStandardOutputFile(directory + QStringLiteral("/pulseaudio.log"));
    // Standard output and standard error share one log, with errors appended. The log is read back
    // if the server never answers.
    server_.setStandardErrorFile(directory + QStringLiteral("/pulseaudio.log"), QIODevice::Append);
    dieWithParent(server_);
    // -n skips the default script, and --daemonize=no keeps the server as the very process
    // QProcess started. An exit-idle-time of -1 keeps it running without clients, and anonymous
    // authentication lets clients connect without a cookie. The null sink's sample format, rate
    // and mono channel match what parec records.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                   QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                       directory + QStringLiteral("/native"),
                   QStringLiteral("--load=module-null-sink format=s16le channels=1 rate=%1 "
                                  "sink_name=%2")
                       .arg(kSampleRate)
                       .arg(QLatin1String(kSinkName))});
    if (!server_.waitForStarted())
        throw failure(QStringLiteral("cannot start pulseaudio: ") + server_.errorString());

    const QDeadlineTimer deadline{std::chrono::seconds(kStartSeconds)};
    QProcess info;
    // Asks pactl info every 20 ms until it succeeds. After 10 s, or once the server has exited, it
    // stops the server and throws with the server's log.
    for (;;) {
        info.start(QStringLiteral("pactl"),
                   {QStringLiteral("--server=") + address_, QStringLiteral("info")});
        if (info.waitForFinished(kStopMilliseconds) && info.exitCode() == 0)
            break;
        if (deadline.hasExpired() || server_.state() == QProcess::NotRunning) {
            QFile log(directory + QStringLiteral("/pulseaudio.log"));
            log.open(QIODevice::ReadOnly);
            stop(server_, SIGTERM);
            throw failure(QStringLiteral("pulseaudio did not answer:\n") +
                          QString::fromLocal8Bit(log.readAll()));
        }
        QThread::msleep(20);
    }

    // These are filled only after the server has answered.
    serverVariable_.emplace("PULSE_SERVER", address_.toLocal8Bit());
    // Keeps the client library from making a cookie in $HOME; the server asks for none.
    cookieVariable_.emplace("PULSE_COOKIE", (directory + QStringLiteral("/cookie")).toLocal8Bit());
}

PrivatePulseServer::~PrivatePulseServer()
{
    // A stopped server would not hear the signals that end it and its recorder.
    resume();
    stop(recorder_, SIGINT);
    stop(server_, SIGTERM);
}

void PrivatePulseServer::startRecording()
{
    const QString file = runtimeDirectory_.filePath(QStringLiteral("recording.raw"));
    // An old recording is removed, so the sample count starts from zero.
    QFile::remove(file);
    recorder_.setStandardOutputFile(file);
    recorder_.setStandardErrorFile(runtimeDirectory_.filePath(QStringLiteral("parec.log")));
    dieWithParent(recorder_);
    // Records the sink's monitor in the sink's own format, rate and single channel, so each
    // recorded sample is one int16.
    recorder_.start(QStringLiteral("parec"),
                    {QStringLiteral("--server=") + address_,
                     QStringLiteral("--device=%1.monitor").arg(QLatin1String(kSinkName)),
                     QStringLiteral("--latency-msec=10"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(kSampleRate), QStringLiteral("--channels=1")});
    if (!recorder_.waitForStarted())
        throw failure(QStringLiteral("cannot start parec: ") + recorder_.errorString());

    // A null sink that nobody listened to yet delivers its first samples up to two seconds late.
    const QDeadlineTimer deadline{std::chrono::seconds(kStartSeconds)};
    // Waits up to 10 s for the first sample, and fails early if parec exits.
    while (recordedSampleCount() == 0) {
        if (deadline.hasExpired() || recorder_.state() == QProcess::NotRunning)
            throw failure(QStringLiteral("parec recorded nothing"));
        spinEvents();
    }
}

std::size_t PrivatePulseServer::recordedSampleCount() const
{
    // The file size in bytes divided by 2, rounding down. A file not yet created has size 0. For
    // example, 4410 bytes give 2205 samples.
    return static_cast<std::size_t>(
               QFileInfo(runtimeDirectory_.filePath(QStringLiteral("recording.raw"))).size()) /
           sizeof(std::int16_t);
}

void PrivatePulseServer::listenFor(std::chrono::milliseconds duration)
{
    // The target is the current count plus duration × kSampleRate / 1000: 250 ms adds a quarter of
    // kSampleRate samples. The deadline allows 5 s more than the duration.
    const std::size_t wanted =
        recordedSampleCount() + static_cast<std::size_t>(duration.count() * kSampleRate / 1000);
    const QDeadlineTimer deadline(duration + std::chrono::seconds(5));
    while (recordedSampleCount() < wanted) {
        if (deadline.hasExpired())
            throw failure(QStringLiteral("the recording stalled"));
        spinEvents();
    }
}

std::vector<std::int16_t> PrivatePulseServer::stopRecording()
{
    // SIGINT lets parec write out what it holds; SIGTERM would lose the tail.
    stop(recorder_, SIGINT);
    QFile file(runtimeDirectory_.filePath(QStringLiteral("recording.raw")));
    if (!file.open(QIODevice::ReadOnly))
        throw failure(QStringLiteral("no recording: ") + file.errorString());
    const QByteArray bytes = file.readAll();
    // The byte count is halved and rounded down, so an odd trailing byte is left out of the
    // samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) /
                                      sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(std::int16_t));
    return samples;
}

void PrivatePulseServer::pause()
{
    // SIGSTOP freezes the server, and SIGCONT in resume lets it go on. Both do nothing when the
    // server is not running.
    sendSignal(server_, SIGSTOP);
}

void PrivatePulseServer::resume()
{
    sendSignal(server_, SIGCONT);
}

void PrivatePulseServer::setOutputMuted(bool muted)
{
    pactl({QStringLiteral("set-sink-mute"), QLatin1String(kSinkName),
           muted ? QStringLiteral("1") : QStringLiteral("0")});
}

void PrivatePulseServer::setOutputVolume(int percent)
{
    // The percentage is passed with its sign: 50 becomes "50%". pactl throws if the command fails.
    pactl({QStringLiteral("set-sink-volume"), QLatin1String(kSinkName),
           QStringLiteral("%1%").arg(percent)});
}

std::vector<qint64> PrivatePulseServer::clientProcessIds() const
{
    // Built once, then used to collect the digits of every client's application.process.id line
    // from pactl's client listing.
    static const QRegularExpression processId(
        QStringLiteral(R"re(application\.process\.id = "(\d+)")re"));
    const QString listing =
        QString::fromLocal8Bit(pactl({QStringLiteral("list"), QStringLiteral("clients")}));
    std::vector<qint64> ids;
    for (auto match = processId.globalMatch(listing); match.hasNext();)
        ids.push_back(match.next().captured(1).toLongLong());
    return ids;
}

QByteArray PrivatePulseServer::pactl(const QStringList &arguments) const
{
    QProcess process;
    process.start(QStringLiteral("pactl"),
                  QStringList{QStringLiteral("--server=") + address_} + arguments);
    // Throws, naming the subcommand, when pactl runs longer than 5 s or exits with a nonzero code.
    // Otherwise returns its standard output.
    if (!process.waitForFinished(kStopMilliseconds) || process.exitCode() != 0)
        throw failure(QStringLiteral("pactl %1 failed").arg(arguments.join(u' ')));
    return process.readAllStandardOutput();
}

// Points PULSE_SERVER at a socket named none inside an empty directory, so clients find no server
// there. The initializers use emptyDirectory_, which therefore has to be declared before both
// variables.
AbsentPulseServer::AbsentPulseServer()
    : serverVariable_("PULSE_SERVER",
                      (QStringLiteral("unix:") + emptyDirectory_.filePath(QStringLiteral("none")))
                          .toLocal8Bit())
    , cookieVariable_("PULSE_COOKIE",
                      emptyDirectory_.filePath(QStringLiteral("cookie")).toLocal8Bit())
{
}

AbsentPulseServer::~AbsentPulseServer() = default;

} // namespace quorinth::test
