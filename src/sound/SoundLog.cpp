// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundLog.h"

Q_LOGGING_CATEGORY(lcSound, "quorinth.sound")
