// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the game's start-up: the least a Qt Widgets program of the same size does, a
// fixed 249 x 361 window with 40 push buttons in it and nothing else.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(249, 361);
    for (int i = 0; i < 40; ++i) {
        auto *button = new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window);
        button->setGeometry(8 + 80 * (i % 3), 8 + 24 * (i / 3), 73, 17);
    }
    window.show();
    return QApplication::exec();
}
