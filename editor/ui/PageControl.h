#pragma once
// The read-only pages of the page view and the simple viewer: the control fills the window, under
// its menu bar, less a band of 100 twips each way ("outside the text" for the page view's clicks).
#include "platform/TextDocument.h"
#include "platform/Twips.h"
#include "platform/ui/TextControl.h"

#include <QMenuBar>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

inline plat::TextControl* AddReadOnlyPages(QWidget* window, QMenuBar* menuBar,
                                           std::shared_ptr<plat::TextDocument> document, const QString& accessible)
{
    auto* control = new plat::TextControl(window);
    control->setObjectName(QStringLiteral("TXTextControl1"));
    control->setAccessibleName(accessible);
    control->setReadOnly(true);
    control->setDocument(std::move(document));
    const int band = plat::twipsToPixels(100, window->logicalDpiX());
    auto* layout = new QVBoxLayout(window);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(band, band, band, band);
    layout->addWidget(control, 1);
    return control;
}
