#pragma once
// The one copy of a form that routines load, read and unload. The old forms were made on first
// use ("loaded without being shown") and stayed until someone unloaded them; here the slot makes
// the dialog hidden on first use and deletes it on unload.
#include <QDialog>
#include <QPointer>

#include <type_traits>

// Ends the modal loop of a dialog that HideKeepingLoop hid. QDialog ends its loop when it is
// hidden, and a dialog hidden already is not hidden again: accept(), reject() or an unload of the
// hidden dialog would leave the loop (and RunModal) waiting forever. The dialog is marked shown
// again, without being drawn, so that its own hide runs and ends the loop.
inline constexpr char kHidesKeepingLoop[] = "tnxHidesKeepingLoop";
inline void EndHiddenLoop(QDialog& dialog)
{
    if (!dialog.isHidden() || !dialog.property(kHidesKeepingLoop).toBool())
        return;
    dialog.setAttribute(Qt::WA_WState_Hidden, false);
    dialog.hide();
}

// Hides a dialog without ending its modal loop: the old forms hid themselves while a dialog of
// their own ran on top and showed themselves again afterwards, still waiting for the user, or
// closed while hidden once their work was done. Both roads return from RunModal.
inline void HideKeepingLoop(QDialog& dialog)
{
    dialog.QWidget::setVisible(false);
    if (dialog.property(kHidesKeepingLoop).toBool())
        return;
    dialog.setProperty(kHidesKeepingLoop, true);
    // done() (accept, reject) hides the dialog, which a hidden dialog ignores, and then tells
    // that it finished; FormSlot::unload ends the loop of a hidden dialog itself.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [d = &dialog] { EndHiddenLoop(*d); });
}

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
        if constexpr (std::is_base_of_v<QDialog, Form>)
            EndHiddenLoop(*form); // a dialog hidden while it works ends its loop too
        form->deleteLater();
    }

private:
    QPointer<Form> form_;
};
