// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFileCheck.h"

#include <QFile>
#include <QWaveDecoder>

namespace quorinth
{

bool isPlayableWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // On a file, which has all its bytes at hand, the decoder reads the header within open().
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly))
        return false;
    return decoder.audioFormat().isValid() && decoder.size() > 0 &&
           decoder.bytesAvailable() >= decoder.size();
}

} // namespace quorinth
