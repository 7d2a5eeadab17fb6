/*
 * Turns a GDK key value into a title that can be shown to the user. A table of own names is asked
 * first, and any other key gets GDK's name, tidied up. The result is untranslated, so a caller has
 * to pass it through gettext, and must check for an empty name before doing so.
 */
#include "dialogs/options/key-names.h"

#include "base/i18n.h"
#include "base/text.h"

#include <gdk/gdk.h>

#include <map>

namespace koralu {

std::string keyval_title_name(unsigned keyval) {
    // N_ only marks these texts for the translators and leaves them in English here. The entry for
    // 0, which stands for no key, gives an empty name.
    static const std::map<unsigned, const char*> own_names{
        {0, ""},
        {GDK_KEY_exclamdown, N_("Exclamation down")},
        {GDK_KEY_Ccedilla, N_("C cedilla")},
        {GDK_KEY_Return, N_("Enter")},
        {GDK_KEY_Shift_L, N_("Left Shift")},
        {GDK_KEY_Shift_R, N_("Right Shift")},
        {GDK_KEY_Control_L, N_("Left Control")},
        {GDK_KEY_Control_R, N_("Right Control")},
        {GDK_KEY_Meta_L, N_("Left Meta")},
        {GDK_KEY_Meta_R, N_("Right Meta")},
        {GDK_KEY_Alt_L, N_("Left Alt")},
        {GDK_KEY_Alt_R, N_("Right Alt")},
        {GDK_KEY_Super_L, N_("Left Super")},
        {GDK_KEY_Super_R, N_("Right Super")},
        // GDK's names for these would do. They stand here so that the keys of the defaults get translated.
        {GDK_KEY_space, N_("Space")},
        {GDK_KEY_Up, N_("Up")},
        {GDK_KEY_Down, N_("Down")},
        {GDK_KEY_Left, N_("Left")},
        {GDK_KEY_Right, N_("Right")},
    };
    if (const auto own = own_names.find(keyval); own != own_names.end())
        return own->second;

    // GDK returns null for a value it has no name for, which becomes an empty string here.
    const char* gdk_name = gdk_keyval_name(keyval);
    std::string name = string_replace(gdk_name ? gdk_name : "", "_", " ");
    // `dead_acute` becomes "Acute" and `KP_Enter` becomes "Numpad Enter". The length check leaves
    // `dead_a` as "Dead a", so that it is not shown like the plain letter.
    if (name.size() > 6 && name.starts_with("dead "))
        name.erase(0, 5);
    else if (name.size() > 4 && name.starts_with("KP "))
        name.replace(0, 2, "Numpad");
    // Calling front() on an empty string is undefined, hence the check. The ASCII function ignores
    // the locale and leaves other bytes alone.
    if (!name.empty())
        name.front() = g_ascii_toupper(name.front());
    return name;
}

} // namespace koralu
