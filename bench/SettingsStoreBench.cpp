#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// A fresh store in its own temporary folder, removed afterwards.
class TemporaryStoreFolder {
public:
    TemporaryStoreFolder()
        : folder(std::filesystem::temp_directory_path() /
                 ("skelmo-settings-bench-" + std::to_string(std::random_device{}()))) {}
    ~TemporaryStoreFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path File() const { return folder / "settings.db"; }

private:
    std::filesystem::path folder;
};

// One write is one committed transaction into the WAL file: what a coin pickup costs.
void SettingsStoreSetInt(benchmark::State& state) {
    TemporaryStoreFolder folder;
    SettingsStore store(folder.File());
    int coins = 0;
    for (auto _ : state)
        store.SetInt("VIRTUAL_CURRENCY", ++coins);
    if (!store.IsPersistent()) state.SkipWithError("the store could not write to its temporary folder");
}
BENCHMARK(SettingsStoreSetInt);

// Reads come from memory only.
void SettingsStoreGetInt(benchmark::State& state) {
    TemporaryStoreFolder folder;
    SettingsStore store(folder.File());
    store.SetInt("VIRTUAL_CURRENCY", 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetInt("VIRTUAL_CURRENCY"));
}
BENCHMARK(SettingsStoreGetInt);

} // namespace
