// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/RecordedSound.h"
#include "support/ScopedEnvironment.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorinth::test
{

// A PulseAudio server of the test's own, with one null sink as its only output, so that a test can
// hear what the program plays without a sound card. Constructing it starts the server in a fresh
// runtime directory and points this process at it (PULSE_SERVER); destroying it stops the server
// and any recording, removes the directory and restores the environment. The server and the
// recorder die with the test process, even when it crashes.
//
// Qt binds to a sound server once per process, at its first contact: create the server before
// anything plays a sound, and use one per process. Needs a QCoreApplication. Throws
// std::runtime_error when pulseaudio, parec or pactl fail to start or to answer in time.
class PrivatePulseServer
{
public:
    PrivatePulseServer();
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer &) = delete;
    PrivatePulseServer &operator=(const PrivatePulseServer &) = delete;

    // Starts recording everything the sink plays, as 16-bit mono samples at kSampleRate, and
    // returns once the first samples have arrived.
    void startRecording();
    // How many samples have been recorded so far.
    std::size_t recordedSampleCount() const;
    // Runs the Qt event loop until the recording has grown by this much, so that what has been
    // started is heard. Throws if that takes five seconds longer than it should.
    void listenFor(std::chrono::milliseconds duration);
    // Ends the recording and returns all of it.
    std::vector<std::int16_t> stopRecording();

    // Stops the server where it stands (SIGSTOP), as a hung one is: its clients stay connected and
    // hear nothing. resume() lets it go on (SIGCONT). The recording stalls meanwhile.
    void pause();
    void resume();

    // Mutes or unmutes the server's only output, or sets its volume (100 is full), as a player's
    // mute key or volume slider does.
    void setOutputMuted(bool muted);
    void setOutputVolume(int percent);

    // The process ids of the programs connected to the server now.
    std::vector<qint64> clientProcessIds() const;

private:
    QByteArray pactl(const QStringList &arguments) const;

    QTemporaryDir runtimeDirectory_;
    QString address_;
    QProcess server_;
    QProcess recorder_;
    std::optional<ScopedEnvironment> serverVariable_;
    std::optional<ScopedEnvironment> cookieVariable_;
};

// While it lives, points this process at a sound server address where nothing answers, as on a
// machine without sound. Create it before anything plays a sound.
class AbsentPulseServer
{
public:
    AbsentPulseServer();
    ~AbsentPulseServer();
    AbsentPulseServer(const AbsentPulseServer &) = delete;
    AbsentPulseServer &operator=(const AbsentPulseServer &) = delete;

private:
    QTemporaryDir emptyDirectory_;
    ScopedEnvironment serverVariable_;
    ScopedEnvironment cookieVariable_;
};

} // namespace quorinth::test
