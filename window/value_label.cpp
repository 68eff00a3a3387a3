// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/value_label.h"

namespace farbsuche {

// Without a parent there is no sibling to search, so the caption is nullptr.
QLabel* ValueLabel::CaptionLabel() const {
    if (!parentWidget())
        return nullptr;
    // Only direct children of the parent are searched; if several name this label as buddy, the
    // first in child order wins.
    for (QLabel* label : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == this)
            return label;
    }
    return nullptr;
}

} // namespace farbsuche
