// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace farbsuche {

// The desktop's style, except that the icon of the button a menu bar or tool bar
// shows when its entries do not fit is loaded when the button is first drawn.
// Every menu bar makes that button at once; loading its icon probes each image
// plugin Qt has, milliseconds that the first frame need not wait for.
class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace farbsuche
