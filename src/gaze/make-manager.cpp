/*
 * Chooses the manager class for the configured model and hands it the library, client or server
 * path that it needs. A manager is built even if its software is missing, and the reason is then
 * stored in it for the user to read.
 */
#include "gaze/make-manager.h"

#include "base/i18n.h"
#include "base/paths.h"
#include "base/text.h"
#include "gaze/eye-tech/manager.h"
#include "gaze/eye-tribe/manager.h"
#include "gaze/intelligaze/library-client.h"
#include "gaze/intelligaze/manager.h"
#include "gaze/irisbond/manager.h"

namespace koralu {

std::unique_ptr<GazeManager> make_gaze_manager(const GazeSetup& setup) {
    std::string missing;
    // Returns the driver whether or not it loaded, and leaves the reason for a failure in
    // `missing`. The text tells a file that is there but does not load from one that is absent.
    const auto driver = [&missing](const char* name, const char* maker) {
        const Path file = util_bin_filename(name);
        bool loaded = false;
        Driver driver = load_driver(file, maker, &loaded);
        if (!loaded)
            missing =
                std::filesystem::exists(file)
                    ? string_printf(_("The %s library %s could not be loaded."), maker, file.c_str())
                    : string_printf(_("The %s library %s is not in %s."), maker, name, file.parent_path().c_str());
        return driver;
    };
    std::unique_ptr<GazeManager> manager;
    // Each case has to set `manager`, which is used below without a null check.
    switch (setup.model) {
        using enum GazeModel;
    case EYE_TECH: manager = std::make_unique<EyeTechManager>(driver("QuickLink2.dll", "EyeTech")); break;
    case EYE_TRIBE:
        // Without XDG_RUNTIME_DIR this is the user's cache folder, which outlives the boot and may be shared with
        // other computers: the record says which boot it is of, and counts for no other.
        manager = std::make_unique<EyeTribeManager>(util_bin_filename("EyeTribe.exe"),
                                                    Path(g_get_user_runtime_dir()) / "koralu-eye-tribe-server", 6555);
        break;
    // This case leaves `missing` empty, since the manager's constructor sets its own text when the
    // client is null.
    case INTELLIGAZE:
        manager = std::make_unique<IntelliGazeManager>(
            make_intelligaze_client(util_bin_filename("IntelliGazeClient.so")), setup.intelligaze_client_id,
            "/var/lib/alea_technologies_gmbh/IntelliGaze/IntelliGazePath.txt");
        break;
    case IRISBOND: manager = std::make_unique<IrisbondManager>(IRISBOND, driver("IrisbondAPI.dll", "Irisbond")); break;
    case IRISBOND_HIRU:
        manager = std::make_unique<IrisbondManager>(IRISBOND_HIRU, driver("IrisbondHiruAPI.dll", "Irisbond"));
        break;
    }
    // The check matters: passing an empty text on would wipe the one that IntelliGazeManager may
    // have set for itself.
    if (!missing.empty())
        manager->set_missing_software(missing);
    manager->tracker().calib_folder = setup.calib_folder;
    return manager;
}

} // namespace koralu
