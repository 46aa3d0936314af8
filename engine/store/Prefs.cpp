/*
 * Forwards static calls by key to whichever settings store is currently installed, so callers need
 * no reference to it. Use must install a store before anything else here is called.
 */
#include "engine/store/Prefs.h"

#include <cassert>

#include "engine/store/SettingsStore.h"

namespace {
// Borrowed, not owned: nothing here deletes it, so it must outlive its use.
SettingsStore* currentStore = nullptr;

SettingsStore& Store() {
    assert(currentStore && "no engine is running");
    return *currentStore;
}
} // namespace

// Passing the returned pointer back later reinstates the earlier store.
SettingsStore* Prefs::Use(SettingsStore* store) {
    SettingsStore* replaced = currentStore;
    currentStore = store;
    return replaced;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
// Adding 3 to a key holding text returns 3, since another kind counts as 0.
int Prefs::AddInt(std::string_view key, int delta) {
    return Store().AddInt(key, delta);
}
bool Prefs::IsSaved() {
    return Store().IsSaved();
}
Prefs::Group::Group() {
    Store().BeginGroup();
}
// Looks the store up afresh, so the one installed at construction must still be current for its
// group depth to balance.
Prefs::Group::~Group() {
    Store().EndGroup();
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
