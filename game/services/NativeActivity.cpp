/*
 * Asks the phone's permission plug-in through static Java calls and turns its answers into
 * class-wide notifications. The two queries return their result directly; a request returns
 * nothing, and its answer comes in through OnMessage, which picks a handler by method name.
 * Permissions cross the bridge as full Android names, so subscribers receive text, not an enum
 * value.
 */
#include "game/services/NativeActivity.h"

#include <array>

#include "engine/core/World.h"
#include "engine/runtime/JavaClass.h"

namespace {
// The enum's value is the index into this table, so the entries must stand in the order of
// AndroidPermission.
constexpr std::array<const char*, 24> PERMISSION_NAMES = {
    "ACCESS_COARSE_LOCATION",
    "ACCESS_FINE_LOCATION",
    "ADD_VOICEMAIL",
    "BODY_SENSORS",
    "CALL_PHONE",
    "CAMERA",
    "GET_ACCOUNTS",
    "PROCESS_OUTGOING_CALLS",
    "READ_CALENDAR",
    "READ_CALL_LOG",
    "READ_CONTACTS",
    "READ_EXTERNAL_STORAGE",
    "READ_PHONE_STATE",
    "READ_SMS",
    "RECEIVE_MMS",
    "RECEIVE_SMS",
    "RECEIVE_WAP_PUSH",
    "RECORD_AUDIO",
    "SEND_SMS",
    "USE_SIP",
    "WRITE_CALENDAR",
    "WRITE_CALL_LOG",
    "WRITE_CONTACTS",
    "WRITE_EXTERNAL_STORAGE",
};
// Fails the build when the last name's enum value and the table's length disagree. It cannot
// notice two swapped entries.
static_assert(static_cast<std::size_t>(AndroidPermission::WRITE_EXTERNAL_STORAGE) + 1 == PERMISSION_NAMES.size());

void Raise(NativeActivity::Permission& notification, const std::string& permission) {
    if (notification.HasSubscribers()) notification.Raise(permission);
}
} // namespace

void NativeActivity::Awake() {
    // A duplicate leaves before it takes the name or Instance, so the plug-in's answers keep going
    // to the first bridge.
    if (Instance && Instance.Get() != this) {
        GetGameObject().GetWorld().Destroy(GetGameObject());
        return;
    }
    Instance = this;
    GetGameObject().name = OBJECT_NAME;
    GetGameObject().DontDestroyOnLoad();
}

void NativeActivity::OnDestroy() {
    // A destroyed duplicate is not the registered bridge, so its end leaves Instance alone.
    if (Instance == this) Instance = nullptr;
}

std::string NativeActivity::GetPermissionString(AndroidPermission permittion) {
    const auto index = static_cast<std::size_t>(permittion);
    // A value outside the table yields the bare prefix instead of reading past the end.
    return std::string("android.permission.") + (index < PERMISSION_NAMES.size() ? PERMISSION_NAMES[index] : "");
}

bool NativeActivity::IsPermitted(AndroidPermission permission) {
    JavaClass plugin(PERMISSION_CLASS);
    return plugin.CallStaticBool("hasPermission", {GetPermissionString(permission)});
}

bool NativeActivity::IsPermissionDeniedForever(AndroidPermission permission) {
    JavaClass plugin(PERMISSION_CLASS);
    return plugin.CallStaticBool("isPermissionDeniedForever", {GetPermissionString(permission)});
}

void NativeActivity::RequestPremission(AndroidPermission permission) {
    JavaClass plugin(PERMISSION_CLASS);
    plugin.CallStatic("requestPermission", {GetPermissionString(permission)});
}

void NativeActivity::_OnPermissionGranted(const std::string& permission) {
    Raise(OnPermissionGranted, permission);
}

void NativeActivity::_OnPermissionDeniedOnce(const std::string& permission) {
    Raise(OnPermissionDeniedOnce, permission);
}

void NativeActivity::_OnPermissionDeniedForever(const std::string& permission) {
    Raise(OnPermissionDeniedForever, permission);
}

bool NativeActivity::OnMessage(std::string_view method, std::string_view text) {
    // The handlers take a std::string, so the view is copied once here for whichever one matches.
    const std::string permission(text);
    if (method == "_OnPermissionGranted")
        _OnPermissionGranted(permission);
    else if (method == "_OnPermissionDeniedOnce")
        _OnPermissionDeniedOnce(permission);
    else if (method == "_OnPermissionDeniedForever")
        _OnPermissionDeniedForever(permission);
    else
        return false;
    // True means that the method name was one of the three, even if nobody subscribes to its
    // notification.
    return true;
}
