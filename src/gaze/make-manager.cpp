#include "gaze/make-manager.h"

#include "base/paths.h"
#include "gaze/eye-tech/manager.h"
#include "gaze/eye-tribe/manager.h"
#include "gaze/intelligaze/manager.h"
#include "gaze/irisbond/manager.h"

namespace koralu {

std::unique_ptr<GazeManager> make_gaze_manager(const GazeSetup& setup) {
    const auto driver = [](const char* name, const char* maker) { return load_driver(util_bin_filename(name), maker); };
    std::unique_ptr<GazeManager> manager;
    switch (setup.model) {
        using enum GazeModel;
    case EYE_TECH: manager = std::make_unique<EyeTechManager>(driver("QuickLink2.dll", "QuickLink2")); break;
    case EYE_TRIBE: manager = std::make_unique<EyeTribeManager>(util_bin_filename("EyeTribe.exe"), 6555); break;
    case INTELLIGAZE:
        // Its client is a Windows component, so there is none to give here.
        manager = std::make_unique<IntelliGazeManager>(
            nullptr, setup.intelligaze_client_id, "/var/lib/alea_technologies_gmbh/IntelliGaze/IntelliGazePath.txt");
        break;
    case IRISBOND: manager = std::make_unique<IrisbondManager>(IRISBOND, driver("IrisbondAPI.dll", "Irisbond")); break;
    case IRISBOND_HIRU:
        manager = std::make_unique<IrisbondManager>(IRISBOND_HIRU, driver("IrisbondHiruAPI.dll", "Irisbond"));
        break;
    }
    manager->tracker().calib_folder = setup.calib_folder;
    return manager;
}

} // namespace koralu
