// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace farbsuche {

// Space, Return, Enter and Select press the button that has the focus; a bare modifier counts
// apart from every other key.
KeyKind KindOfKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return KeyKind::PressesButton;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
        return KeyKind::Modifier;
    default:
        return KeyKind::Other;
    }
}

void CloseWithKeys(QWidget& window) {
    // The action belongs to window and lives as long as it does; added to window, its shortcuts
    // work while the focus is anywhere inside it.
    auto* close = new QAction(&window);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

namespace {

class AltLetterFilter : public QObject {
public:
    explicit AltLetterFilter(QWidget& window) : QObject(&window), window_(window) {}

protected:
    // Returning true swallows the key press, so the widget that has the focus never sees it and
    // types nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Shift is masked out so that Alt with Shift and a letter counts too; any other modifier
        // held alongside Alt lets the key pass.
        const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::ShiftModifier;
        auto* widget = qobject_cast<QWidget*>(watched);
        // The watched object must be a widget inside window, so the other windows' fields still
        // get their key presses.
        return held == Qt::AltModifier && !key.text().isEmpty() && key.text().front().isLetter() &&
               widget && window_.isAncestorOf(widget);
    }

private:
    QWidget& window_;
};

} // namespace

void KeepAltLettersOutOfFields(QWidget& window) {
    // Installed on the application, the filter sees every object's events; as a child of window,
    // it is deleted with window, which also removes it.
    qApp->installEventFilter(new AltLetterFilter(window));
}

} // namespace farbsuche
