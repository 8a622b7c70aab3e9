/*
 * Converts between the bytes of a manual file and a manual in memory. Reading takes the header,
 * then the tables it points to, and then cuts the regions between offsets into counted texts; one
 * part that does not fit makes the whole file count as damaged. Writing builds the body first,
 * since the header's offsets become known as the body grows, and puts the header in front.
 */
#include "runtime/manual/manual_file.h"

#include <algorithm>
#include <cstdint>

#include "runtime/text/bytes.h"

namespace runtime {
namespace {

// Three offsets of 4 bytes and two counts of 2 bytes.
constexpr std::size_t kHeaderSize = 16;

/// Far more than any manual has. It bounds the memory that a damaged file can claim.
constexpr std::size_t kMostTexts = 200'000;

/// Cuts parts of a file into counted texts.
class TextSplitter {
 public:
  explicit TextSplitter(std::string_view bytes) : bytes_(bytes) {}

  /// False for good once a part did not lie in the file, or did not hold whole texts.
  bool ok() const { return ok_; }

  std::vector<std::string> split(std::size_t begin, std::size_t end) {
    ok_ = ok_ && begin <= end && end <= bytes_.size();
    std::vector<std::string> texts;
    for (ByteReader part(bytes_.substr(0, end), begin); ok_ && part.remaining() > 0;) {
      texts.emplace_back(part.counted_text());
      // The count runs on from call to call, because offsets in a damaged file may overlap and
      // have the same bytes split many times.
      ok_ = part.ok() && ++count_ <= kMostTexts;
    }
    return texts;
  }

 private:
  std::string_view bytes_;
  std::size_t count_ = 0;
  bool ok_ = true;
};

ManualPage page_from(std::vector<std::string> lines) {
  if (lines.empty()) return {};
  std::string cross_references = lines.back();
  // The last text holds the cross references, so it is copied out before the resize drops it. Of
  // 105 texts, 100 stay as lines.
  lines.resize(std::min(lines.size() - 1, kMostPageLines));
  return {std::move(lines), std::move(cross_references)};
}

std::vector<OverviewEntry> overview_from(const std::vector<std::string>& texts) {
  std::vector<OverviewEntry> entries;
  // Seven texts make two entries; the one left over is dropped.
  for (std::size_t i = 0; i + 2 < texts.size(); i += 3) {
    entries.push_back({texts[i], texts[i + 1], texts[i + 2]});
  }
  return entries;
}

}  // namespace

std::optional<Manual> parse_manual(std::string_view bytes) {
  ByteReader file(bytes);
  const std::uint32_t tables_offset = file.u32();
  const std::uint32_t overview_offset = file.u32();
  const std::uint32_t index_offset = file.u32();
  std::vector<std::uint32_t> page_offsets(file.u16());
  Manual manual;
  manual.chapter_starts.resize(file.u16());

  file.seek(tables_offset);
  for (std::uint32_t& offset : page_offsets) offset = file.u32();
  for (int& page : manual.chapter_starts) page = file.u16();
  manual.title = file.counted_text();
  // The offsets mark where pages begin and end, so a single page needs two of them.
  if (!file.ok() || page_offsets.size() < 2) return std::nullopt;

  TextSplitter texts(bytes);
  for (std::size_t i = 1; i < page_offsets.size(); ++i) {
    manual.pages.push_back(page_from(texts.split(page_offsets[i - 1], page_offsets[i])));
  }
  manual.overview = overview_from(texts.split(overview_offset, index_offset));
  manual.index = texts.split(index_offset, bytes.size());
  if (!texts.ok()) return std::nullopt;
  return manual;
}

std::string manual_bytes(const Manual& manual) {
  ByteWriter body;
  const auto position = [&] { return static_cast<std::uint32_t>(kHeaderSize + body.size()); };

  // Starts with 16, the end of the header, and gains the end of each page, which is also the start
  // of the next.
  std::vector<std::uint32_t> page_offsets{position()};
  for (const ManualPage& page : manual.pages) {
    for (const std::string& line : page.lines) body.counted_text(line);
    body.counted_text(page.cross_references);
    page_offsets.push_back(position());
  }

  ByteWriter header;
  header.u32(position());
  for (const std::uint32_t offset : page_offsets) body.u32(offset);
  for (const int page : manual.chapter_starts) body.u16(page);
  body.counted_text(manual.title);

  header.u32(position());
  for (const OverviewEntry& entry : manual.overview) {
    body.counted_text(entry.section).counted_text(entry.title).counted_text(entry.page);
  }

  header.u32(position());
  for (const std::string& line : manual.index) body.counted_text(line);

  header.u16(page_offsets.size()).u16(manual.chapter_starts.size());
  return header.written() + body.written();
}

int chapter_of_page(const Manual& manual, int page) {
  const std::vector<int>& starts = manual.chapter_starts;
  // With starts of 3, 10 and 20, page 2 gives 0, page 3 gives 1 and page 12 gives 2. The starts
  // must ascend for this.
  const auto later = std::find_if(starts.begin(), starts.end(), [&](int at) { return at > page; });
  return static_cast<int>(later - starts.begin());
}

int first_page_of_chapter(const Manual& manual, int chapter) {
  return manual.has_chapter(chapter) ? manual.chapter_starts[chapter - 1] : 0;
}

}  // namespace runtime
