// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveFileCheck.h"

#include "text/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QWaveDecoder>

#include <utility>

namespace quorinth
{
namespace
{

// The little-endian number of byteCount bytes at the index, which the caller has checked to be
// within bytes.
quint32 littleEndian(const QByteArray &bytes, qsizetype at, int byteCount)
{
    quint32 value = 0;
    for (int i = byteCount - 1; i >= 0; --i)
        value = value << 8 | static_cast<uchar>(bytes[at + i]);
    return value;
}

// A format, in words, from the tag and sample size of a "fmt " chunk.
QString formatName(quint16 tag, quint16 bits)
{
    switch (tag) {
    case 1:
        return QStringLiteral("%1-bit PCM").arg(bits);
    case 3:
        return QStringLiteral("%1-bit float").arg(bits);
    case 2:
    case 0x11:
        return QStringLiteral("ADPCM");
    case 6:
        return QStringLiteral("A-law");
    case 7:
        return QStringLiteral("µ-law");
    case 0x55:
        return QStringLiteral("MP3");
    default:
        return QStringLiteral("format 0x%1").arg(tag, 4, 16, QLatin1Char('0'));
    }
}

// What the chunks of a RIFF WAVE file announce, read without Qt, so that a file Qt refuses can be
// told apart: cut short, or in a format that Qt cannot play.
struct WaveChunks {
    // Empty when there is no whole "fmt " chunk.
    QString format;
    // Of the samples' "data" chunk; -1 when the file ends before it.
    qint64 announcedBytes = -1;
    qint64 presentBytes = 0;
};

WaveChunks waveChunks(const QByteArray &bytes)
{
    WaveChunks found;
    for (qsizetype chunk = 12; chunk + 8 <= bytes.size();) {
        const quint32 size = littleEndian(bytes, chunk + 4, 4);
        const qsizetype body = chunk + 8;
        if (bytes.mid(chunk, 4) == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            auto tag = static_cast<quint16>(littleEndian(bytes, body, 2));
            // WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of a GUID.
            if (tag == 0xFFFE && size >= 26 && body + 26 <= bytes.size())
                tag = static_cast<quint16>(littleEndian(bytes, body + 24, 2));
            found.format = formatName(tag, static_cast<quint16>(littleEndian(bytes, body + 14, 2)));
        } else if (bytes.mid(chunk, 4) == "data") {
            found.announcedBytes = size;
            found.presentBytes = qMin<qint64>(size, bytes.size() - body);
            return found;
        }
        // Chunks are padded to an even size.
        chunk = body + qsizetype{size} + (size & 1);
    }
    return found;
}

// What keeps bytes from being a cue that Qt can play, or an empty string.
QString waveProblem(QByteArray bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return QStringLiteral("is not a WAV file");
    const WaveChunks chunks = waveChunks(bytes);
    if (chunks.announcedBytes < 0)
        return QStringLiteral("is cut short, before its samples");
    if (chunks.presentBytes < chunks.announcedBytes)
        return QStringLiteral("is cut short (%1 of the %2 bytes of samples its header announces)")
            .arg(chunks.presentBytes)
            .arg(chunks.announcedBytes);
    if (chunks.format.isEmpty())
        return QStringLiteral("is not a WAV file: it names no format");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // With all its bytes at hand, the decoder reads the header within open().
    QWaveDecoder decoder(&buffer);
    if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid())
        return QStringLiteral("is in a WAV format that Qt cannot play (%1)").arg(chunks.format);
    if (chunks.announcedBytes == 0)
        return QStringLiteral("holds no samples");
    return {};
}

} // namespace

CheckedWave checkedWaveFile(const QString &path)
{
    const RegularFileRead read =
        readRegularFile(QFile::encodeName(path).toStdString(), kMaxCueFileBytes);
    if (read.refusal != RegularFileRead::Refusal::None) {
        const std::string reason =
            describeRefusal(read, kMaxCueFileBytes, "a sound cue").reason.english();
        return {{}, QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(reason)};
    }
    QByteArray bytes = QByteArray::fromStdString(read.bytes);
    if (QString problem = waveProblem(bytes); !problem.isEmpty())
        return {{}, std::move(problem)};
    return {std::move(bytes), {}};
}

} // namespace quorinth
