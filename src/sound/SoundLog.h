// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Every line the sound says on stderr, under "quorinth.sound".
Q_DECLARE_LOGGING_CATEGORY(lcSound)
