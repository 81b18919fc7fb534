#pragma once
// The one copy of a form that routines load, read and unload. The old forms were made on first
// use ("loaded without being shown") and stayed until someone unloaded them; here the slot makes
// the dialog hidden on first use and deletes it on unload.
#include <QDialog>
#include <QPointer>

template <class Form>
class FormSlot {
public:
    // The form, made hidden on first use.
    Form& get()
    {
        if (!form_) {
            form_ = new Form();
            form_->Form_Load();
        }
        return *form_;
    }
    // Null while the form is not loaded.
    Form* ifLoaded() const { return form_.data(); }

    // Closes the form (ending its modal loop, if it runs one) and deletes it once control is
    // back in the event loop, so a handler of the form may unload it and go on. The next use
    // makes a fresh form.
    void unload()
    {
        if (!form_)
            return;
        Form* form = form_.data();
        form_.clear();
        form->hide();
        form->deleteLater();
    }

private:
    QPointer<Form> form_;
};

// Hides a dialog without ending its modal loop: the old forms hid themselves while a dialog of
// their own ran on top and showed themselves again afterwards, still waiting for the user.
inline void HideKeepingLoop(QDialog& dialog)
{
    dialog.QWidget::setVisible(false);
}
