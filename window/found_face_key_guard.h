// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace farbsuche {

// Keeps the keys of a pupil still pressing "Nächste Generation" away from the
// buttons of the found face, which take the focus when the colour is found:
// for a moment after Arm (FoundFaceKeyPause), and held keys for good. Mouse
// clicks and keys pressed afresh later work as ever.
class FoundFaceKeyGuard : public QObject {
public:
    using QObject::QObject;

    // Guards watched's keys from now on.
    void Watch(QObject* watched);
    // The found face has just appeared.
    void Arm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer sinceFound_;
};

} // namespace farbsuche
