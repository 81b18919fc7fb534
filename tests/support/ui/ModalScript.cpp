#include "support/ui/ModalScript.h"

#include <gtest/gtest.h>

#include <string>

namespace tnxtest {
namespace {

ModalScript* active = nullptr;

std::string nameOf(const QDialog& d)
{
    // Built by QString: g++ 12 warns falsely (-Wrestrict) on std::string concatenation here.
    return QStringLiteral("\"%1\" (\"%2\")").arg(d.objectName(), d.windowTitle()).toStdString();
}

} // namespace

ModalScript::ModalScript()
{
    if (active)
        ADD_FAILURE() << "a ModalScript is already running";
    active = this;
    plat::setModalDriver([this](QDialog& d) { onDialog(d); });
}

ModalScript::~ModalScript()
{
    installUnexpectedModalGuard();
    if (active == this)
        active = nullptr;
    if (!queue_.empty()) {
        std::string left;
        for (const auto& s : queue_)
            left += " \"" + (s.objectName.isEmpty() ? std::string("(any)") : s.objectName.toStdString()) + "\"";
        ADD_FAILURE() << queue_.size() << " expected dialog(s) never shown:" << left;
    }
}

ModalScript& ModalScript::expect(const QString& objectName, Driver driver)
{
    queue_.push_back({objectName, std::move(driver)});
    return *this;
}

ModalScript& ModalScript::expectAny(Driver driver)
{
    return expect(QString(), std::move(driver));
}

void ModalScript::onDialog(QDialog& dialog)
{
    shown_ << dialog.objectName();
    if (queue_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << nameOf(dialog);
        dialog.reject();
        return;
    }
    if (!queue_.front().objectName.isEmpty() && queue_.front().objectName != dialog.objectName()) {
        ADD_FAILURE() << "unexpected dialog " << nameOf(dialog) << ", expected \""
                      << queue_.front().objectName.toStdString() << "\"";
        dialog.reject();
        return;
    }
    // Taken off the queue before it runs, so a dialog the driver opens gets the next step.
    Driver driver = std::move(queue_.front().driver);
    queue_.pop_front();
    if (driver)
        driver(dialog);
}

void installUnexpectedModalGuard()
{
    plat::setModalDriver([](QDialog& d) {
        ADD_FAILURE() << "dialog shown with no ModalScript: " << nameOf(d);
        d.reject();
    });
}

} // namespace tnxtest
