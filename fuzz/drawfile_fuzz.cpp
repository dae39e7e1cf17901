// Fuzz harness for the draw file: the input is the file's bytes. The harness writes them to
// a private temporary file and reads it through DrawFile::read(), then runs what every
// loaded history meets at once: showing and stepping through the draws, the draw text, the
// statistics, and the draw update's choice of its start (with a server that has no draws).
// Damaged records must give the documented fallbacks, never an index past an array.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/dates.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "draws/drawview.h"
#include "stats/statistic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace primitiva;

// One file per process, removed when the process ends normally.
class ScratchFile {
public:
    ScratchFile()
        : m_path((std::filesystem::temp_directory_path() /
                  ("primitiva-fuzz-drawfile-" + std::to_string(::getpid()) + ".dat"))
                     .string())
    {
    }
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return m_path; }

    // Rewritten in place and cut to size: truncating a file to nothing and filling it again
    // makes some file systems flush it on close, which would slow the fuzzer to a crawl.
    void write(const std::uint8_t* data, std::size_t size) const
    {
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        bool ok = fd >= 0;
        for (std::size_t done = 0; ok && done < size;) {
            const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            ok = n > 0;
            done += ok ? static_cast<std::size_t>(n) : 0;
        }
        ok = ok && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
        if (fd >= 0)
            ok = ::close(fd) == 0 && ok;
        if (!ok) {
            std::perror(m_path.c_str());
            std::abort();
        }
    }

private:
    std::string m_path;
};

const WeekdayNames kNames{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
constexpr int kLastDay = 2958465; // 31 December 9999

void showAndStep(const DrawSnapshot& records, WeekdaySwitches switches)
{
    const double picker = records.empty() ? kFirstDrawDay : records.back().date;
    const ViewResult view = showAtDate(records, picker);
    if (view.shown) {
        FUZZ_CHECK(*view.shown >= 0 && static_cast<std::size_t>(*view.shown) < records.size());
        drawText(records[static_cast<std::size_t>(*view.shown)], view.firstRecord, kNames);
        rowSumText(records[static_cast<std::size_t>(*view.shown)]);
    }
    int position = view.position;
    for (int i = 0; i < 4; ++i) {
        const ViewResult back = stepPrevious(records, position, switches);
        FUZZ_CHECK(records.empty() || (back.shown && static_cast<std::size_t>(*back.shown) < records.size()));
        position = back.position;
    }
    for (int i = 0; i < 8; ++i) {
        const ViewResult next = stepNext(records, position, switches);
        FUZZ_CHECK(records.empty() || (next.shown && static_cast<std::size_t>(*next.shown) < records.size()));
        position = next.position;
    }
}

void statistics(const DrawSnapshot& records, WeekdaySwitches switches)
{
    std::vector<DateWindow> windows{{kFirstDrawDay, kLastDay}};
    if (!records.empty())
        windows.push_back({records.front().date, records.back().date});
    const std::vector<std::string> noFields;
    for (const DateWindow window : windows)
        for (int kind = 0; kind <= static_cast<int>(StatisticKind::Even); ++kind)
            computeStatistic(static_cast<StatisticKind>(kind), records, window, switches, noFields);
}

// The update asks a server that has no draws yet (status 500) and is stopped after a few
// requests; what matters is the start it derives from the stored dates. "Today" is a few
// weeks after the latest stored calendar day, so that the plan stays short.
void updateStart(const DrawFile& file, const DrawSnapshot& records)
{
    double latest = kFirstDrawDay;
    for (const auto& record : records)
        if (civilDate(record.date) && record.date > latest)
            latest = record.date;
    const int today = static_cast<int>(std::min(std::floor(latest) + 20, double(kLastDay)));

    int requests = 0;
    UpdateCallbacks callbacks;
    callbacks.stopRequested = [&requests] { return requests >= 3; };
    const DrawFetch fetch = [&requests](const DrawRequest&) {
        ++requests;
        return DrawReply{500, "Internal Server Error", {}};
    };
    const UpdateResult result = runDrawUpdate(file, kFirstDrawDay, today, fetch, callbacks);
    FUZZ_CHECK(result.appended == 0 && result.requests <= 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile scratch;
    scratch.write(data, size);
    const DrawFile file(scratch.path());
    try {
        const DrawFileContents contents = file.readContents();
        const DrawSnapshot& records = contents.records;
        // Every whole record is either usable or damaged, each as its bytes hold it, at its
        // place; a partial trailing record is left.
        const DrawSnapshot all = contents.all();
        FUZZ_CHECK(all.size() == size / DrawRecord::kSize);
        FUZZ_CHECK(records.size() == contents.fileIndex.size() &&
                   contents.damaged.size() == contents.damagedRecords.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto bytes = encodeRecord(all[i]);
            FUZZ_CHECK(std::memcmp(bytes.data(), data + i * DrawRecord::kSize, DrawRecord::kSize) == 0);
        }
        for (const auto& record : records)
            FUZZ_CHECK(!isDamagedRecord(record));
        for (const auto& record : contents.damagedRecords)
            FUZZ_CHECK(isDamagedRecord(record));
        FUZZ_CHECK(file.read() == records);
        const WeekdaySwitches switches{size % 2 == 0, size % 3 != 0};
        showAndStep(records, switches);
        statistics(records, switches);
        updateStart(file, records);
    } catch (const Error&) {
        // A damaged file may be refused with the program's own error; anything else surfaces.
    }
    return 0;
}
