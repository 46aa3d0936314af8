#pragma once
// Where the desktop keeps its cache of generated pictures and sounds, and which build made its entries.

#include <filesystem>
#include <string>

namespace CacheFolder {
// The environment variable that points the cache at another folder (as --cache-dir does).
constexpr const char* ENVIRONMENT = "SKELMO_CACHE_DIR";
// --cache-dir if given, else $SKELMO_CACHE_DIR, else the per-user cache folder: $XDG_CACHE_HOME/skelmo/generated
// (normally ~/.cache/skelmo/generated).
std::filesystem::path Choose(const std::filesystem::path& given);
// The version of the generators: the program's build id, so that any rebuild of the code that draws or synthesizes
// makes the entries of the one before stale. Empty when the program carries no build id (then nothing is cached).
std::string GeneratorVersion();
} // namespace CacheFolder
