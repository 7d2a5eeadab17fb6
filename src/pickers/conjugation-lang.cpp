/*
 * Lets the combo change a local copy of the language, so that a cancel hands back the value the
 * caller passed in.
 */
#include "pickers/conjugation-lang.h"

#include "ui/dialog.h"

namespace koralu {

I18nLang dlg_conjugation_lang(Gtk::Window* parent, I18nLang current) {
    Property<I18nLang> lang = current;
    UiDialog dialog(parent, _("Cell language"));
    const UiForm row = dialog.content.row(20).margins({5, 15});
    row.label(i18n_with_colon(_("Language")))->font_size = 14;
    row.combo(lang).expand();
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL);
    return dialog.run_ok() ? lang() : current;
}

} // namespace koralu
