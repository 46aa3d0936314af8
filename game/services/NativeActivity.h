#pragma once
// The bridge to the game's own phone plug-in for runtime permissions. It lives for the whole application
// under the name "NativeActivity", which is where the plug-in sends its answers; the answers are raised as
// class-wide notifications carrying the permission's text.

#include <string>
#include <string_view>

#include "engine/base/ProcessWide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MessageDispatch.h"
#include "engine/core/Object.h"
#include "game/economy/Notification.h"
#include "game/services/AndroidPermission.h"

class NativeActivity : public Behaviour, public MessageReceiver {
public:
    static constexpr const char* OBJECT_NAME = "NativeActivity";
    static constexpr const char* PERMISSION_CLASS = "tavirune.nativeactivity.Permission";

    static inline ProcessWide<Ref<NativeActivity>> Instance;
    using Permission = Notification<const std::string&>;
    static inline ProcessWide<Permission> OnPermissionGranted;
    static inline ProcessWide<Permission> OnPermissionDeniedOnce;
    static inline ProcessWide<Permission> OnPermissionDeniedForever;

    // A second bridge destroys itself; the first takes the plug-in's name and survives scene loads.
    void Awake() override;
    void OnDestroy() override;

    // "android.permission." and the member's name.
    static std::string GetPermissionString(AndroidPermission permittion);
    static bool IsPermitted(AndroidPermission permission);
    static bool IsPermissionDeniedForever(AndroidPermission permission);
    // Asks the player; one of the three answers arrives later.
    static void RequestPremission(AndroidPermission permission);

    // The plug-in's answers, each raising the notification of the same name.
    // NOLINTBEGIN(bugprone-reserved-identifier): the names the plug-in calls them by.
    void _OnPermissionGranted(const std::string& permission);
    void _OnPermissionDeniedOnce(const std::string& permission);
    void _OnPermissionDeniedForever(const std::string& permission);
    // NOLINTEND(bugprone-reserved-identifier)

    bool OnMessage(std::string_view method, std::string_view text) override;
};
