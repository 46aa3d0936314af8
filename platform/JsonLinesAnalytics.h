#pragma once
// The desktop analytics service: each event is one JSON line, {"t": local time with offset,
// "event": name, "session": id}, appended to analytics.jsonl in the data folder. A line is handed
// to the kernel before RecordEvent returns, so an event that returned survives the game being
// killed; there is no fsync per event, which would stall frames. At 1 MiB the file moves to
// analytics.1.jsonl (replacing the older one) and a new one starts. A file that cannot be written
// logs one line and the events are dropped until it can be written again.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/AnalyticsSink.h"

class JsonLinesAnalytics : public AnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* ROTATED_FILE_NAME = "analytics.1.jsonl";
    static constexpr std::uintmax_t MAX_BYTES = 1 << 20;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // session: the id written on every line (empty: a random one for this process).
    JsonLinesAnalytics(std::filesystem::path folder, std::string session = "", Clock clock = nullptr);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void RecordEvent(std::string_view name) override;

    const std::string& Session() const { return session; }
    // The line written for an event at this time (local time, with the machine's offset).
    static std::string Line(std::string_view name, std::string_view session, std::chrono::system_clock::time_point t);

private:
    bool Open();
    void Rotate();
    void Fail(const char* what, int error);

    std::filesystem::path folder;
    std::filesystem::path file;
    std::string session;
    Clock clock;
    int fd = -1;
    std::uintmax_t size = 0;
    bool isFailing = false;
    std::string line;
};
