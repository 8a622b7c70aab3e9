#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/code_page.h"
#include "platform/disk.h"
#include "platform/letter_case.h"
#include "platform/names.h"
#include "platform/state.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

constexpr char kFirstSpareDrive = 'D';
constexpr char kLastSpareDrive = 'Y';
constexpr Status kNoSuchDrive{.code = DosError::InvalidDrive};
constexpr Status kNoSuchDirectory{.code = DosError::PathNotFound};
constexpr Status kAmbiguous{.code = DosError::AccessDenied, .host_error = ENOTUNIQ};

struct Drive {
  fs::path root;  ///< empty when there is no such drive
  Names current;
  bool is_spare = false;
};

/// A path taken apart, with "." and ".." resolved.
struct Route {
  char drive = 0;  ///< none in a host spelling
  Names names;
};

struct Drives {
  Drives();

  Drive& operator[](char letter) { return drives.at(letter - 'A'); }

  std::array<Drive, 26> drives;
  char current = 'Z';
};

Drives& drives() { return program_state<Drives>(); }

bool is_host_directory(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

fs::path real_path(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  const fs::path real = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : real;
}

/// The drive's capital letter, or 0 when the character is no letter.
char drive_letter(char character) {
  const char capital = ascii_capital(character);
  return capital >= 'A' && capital <= 'Z' ? capital : '\0';
}

std::string spelling(const Route& route) {
  std::string text{route.drive, ':'};
  for (const std::string& name : route.names) text += '\\' + name;
  return route.names.empty() ? text + '\\' : text;
}

/// The names of a host directory's entries, as the host spells them. A plain list, searched from
/// end to end: most directories are asked about a name or two, and some hold thousands.
struct Listing {
  struct timespec modified {};
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<std::string> host_names;
  bool is_complete = true;  ///< false for a directory that cannot be read
};

/// The one entry that folds to a folded name: none when there is none, and none as well when there
/// are several, which `is_ambiguous` then says.
struct Folded {
  const std::string* host_name = nullptr;
  bool is_ambiguous = false;
};

Folded find_folded(const Listing& listing, std::string_view wanted) {
  Folded found;
  for (const std::string& host_name : listing.host_names) {
    if (!folds_to(host_name, wanted)) continue;
    if (found.host_name != nullptr) return {.is_ambiguous = true};
    found.host_name = &host_name;
  }
  return found;
}

/// A directory is known by its device and inode, so that one reached through a link, as "/bin"
/// often is, is listed once.
struct DirectoryIdentity {
  dev_t device = 0;
  ino_t inode = 0;

  bool operator==(const DirectoryIdentity&) const = default;
};

struct IdentityHash {
  std::size_t operator()(const DirectoryIdentity& identity) const {
    return std::hash<ino_t>{}(identity.inode) * 31 + std::hash<dev_t>{}(identity.device);
  }
};

/// Directories are listed once and kept until they change, as every entry made, renamed or
/// removed moves the directory's modification time. One that changed lately is not kept: a
/// change within the same tick of the file system's clock would not move it.
struct Listings {
  std::unordered_map<DirectoryIdentity, Listing, IdentityHash> by_directory;
};

/// Longer than a tick of the clock that stamps a directory's changes: of a few milliseconds where
/// times are kept to the nanosecond, of up to two seconds where they are kept to the second or
/// worse.
constexpr std::int64_t kSettledNanoseconds = 50'000'000;
constexpr std::int64_t kSettledSeconds = 2;

std::int64_t nanoseconds(const struct timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

/// Whether a change made from now on is sure to move the directory's modification time.
bool is_settled(const struct timespec& modified, const struct timespec& now) {
  const std::int64_t settled =
      modified.tv_nsec != 0 ? kSettledNanoseconds : kSettledSeconds * 1'000'000'000;
  return nanoseconds(now) - nanoseconds(modified) > settled;
}

bool same_state(const Listing& listing, const struct stat& facts) {
  return listing.device == facts.st_dev && listing.inode == facts.st_ino &&
         listing.modified.tv_sec == facts.st_mtim.tv_sec &&
         listing.modified.tv_nsec == facts.st_mtim.tv_nsec;
}

/// A directory that cannot be read gives no names; one that cannot be listed now, an error.
Result<Listing> list_names(const fs::path& directory, const struct stat& facts) {
  Listing listing{.modified = facts.st_mtim, .device = facts.st_dev, .inode = facts.st_ino};
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(directory.c_str()), ::closedir);
  if (!stream) {
    if (errno != EACCES) return host_failure(errno, DosError::PathNotFound);
    listing.is_complete = false;
    return listing;
  }
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(stream.get());
    if (entry == nullptr) break;
    const std::string_view host_name = entry->d_name;
    if (host_name != "." && host_name != "..") listing.host_names.emplace_back(host_name);
  }
  if (errno != 0) return host_failure(errno, DosError::PathNotFound);
  return listing;
}

/// The listing kept of a host directory that has not changed since, if there is one.
const Listing* kept_listing(const struct stat& facts) {
  const auto& listings = program_state<Listings>().by_directory;
  const auto kept = listings.find({facts.st_dev, facts.st_ino});
  return kept != listings.end() && same_state(kept->second, facts) ? &kept->second : nullptr;
}

/// The listing of a host directory, from the last time when it has not changed since.
Result<const Listing*> listing_of(const fs::path& directory, const struct stat& facts) {
  if (const Listing* kept = kept_listing(facts)) return kept;
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  Result<Listing> listing = list_names(directory, facts);
  if (!listing) return listing.status();
  Listing& place = program_state<Listings>().by_directory[{facts.st_dev, facts.st_ino}];
  place = std::move(*listing);
  // An unsettled listing serves this call only.
  if (!is_settled(facts.st_mtim, now)) place.modified = {-1, -1};
  return &place;
}

/// Whether the directory holds an entry of exactly this host name. A listing that is still right
/// answers without asking the host.
bool has_exact_entry(const fs::path& directory, const struct stat& facts,
                     const std::string& host_name) {
  const Listing* kept = kept_listing(facts);
  if (kept != nullptr && kept->is_complete && host_name != "." && host_name != "..") {
    return std::find(kept->host_names.begin(), kept->host_names.end(), host_name) !=
           kept->host_names.end();
  }
  std::error_code error;
  return fs::exists(fs::symlink_status(directory / host_name, error));
}

/// The entry of a host directory that a DOS name stands for; for a new one, its name in capitals.
/// `facts` are the directory's own, as `stat` has just given them.
Result<fs::path> find_entry(const fs::path& directory, const struct stat& facts,
                            std::string_view name) {
  const std::string exact = to_utf8(name);
  if (has_exact_entry(directory, facts, exact)) return directory / exact;

  const std::string wanted = folded_name(name);
  const Result<const Listing*> listing = listing_of(directory, facts);
  if (!listing) return listing.status();
  const Folded found = find_folded(**listing, wanted);
  if (found.is_ambiguous) return kAmbiguous;
  if (name.ends_with('.')) name.remove_suffix(1);
  if (wanted.empty() || name == "." || name == "..") return kNoSuchDirectory;
  return found.host_name != nullptr ? directory / *found.host_name
                                    : directory / to_utf8(name_in_capitals(name));
}

Result<fs::path> find_entry(const fs::path& directory, std::string_view name) {
  struct stat facts {};
  if (::stat(directory.c_str(), &facts) != 0) return host_failure(errno, DosError::PathNotFound);
  return find_entry(directory, facts, name);
}

Result<fs::path> follow(fs::path place, const Names& names) {
  for (const std::string& name : names) {
    struct stat facts {};
    if (::stat(place.c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode)) return kNoSuchDirectory;
    Result<fs::path> entry = find_entry(place, facts, name);
    if (!entry) return entry;
    place = *entry;
  }
  return place;
}

/// The way to a host directory from the nearest drive, if DOS can spell it and it leads back there.
std::optional<Route> route_on_nearest_drive(Drives& all, const fs::path& directory) {
  std::optional<Route> nearest;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (all[letter].root.empty()) continue;
    const fs::path relative = directory.lexically_relative(all[letter].root);
    if (relative.empty() || *relative.begin() == "..") continue;
    Route route{.drive = letter};
    for (const fs::path& name : relative) {
      if (name != ".") route.names.push_back(folded_name(nearest_text(name.string())));
    }
    if (!nearest || route.names.size() < nearest->names.size()) nearest = route;
  }
  if (!nearest) return std::nullopt;
  for (const std::string& name : nearest->names) {
    if (name.find_first_of("\\:;*?") != std::string::npos) return std::nullopt;
  }
  const Result<fs::path> back = follow(all[nearest->drive].root, nearest->names);
  return back && *back == directory ? nearest : std::nullopt;
}

Route route_to_directory(Drives& all, const fs::path& directory) {
  const std::optional<Route> route = route_on_nearest_drive(all, directory);
  if (route && spelling(*route).size() <= kLongestDirectory) return *route;
  for (char letter = kFirstSpareDrive; letter <= kLastSpareDrive; ++letter) {
    if (!all[letter].root.empty()) continue;
    all[letter] = {.root = directory, .is_spare = true};
    return {.drive = letter};
  }
  // With no letter left, a long spelling still works; a name that no file can have finds nothing.
  return route.value_or(Route{.drive = 'Z', .names = {"?"}});
}

Drives::Drives() {
  const auto mount_from = [this](char letter, const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    if (value != nullptr && is_host_directory(value)) (*this)[letter].root = real_path(value);
  };
  (*this)['Z'].root = "/";
  mount_from('C', "HOME");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    mount_from(letter, std::string("KVDRIVE_") + letter);
  }

  std::error_code error;
  const fs::path start = fs::current_path(error);
  if (error) return;
  Route route = route_to_directory(*this, start);
  current = route.drive;
  (*this)[current].current = std::move(route.names);
}

std::string_view without_outer_blanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

Route parse(std::string_view path) {
  path = without_outer_blanks(path);
  Route route;
  if (!path.starts_with('/')) {
    const bool has_drive = path.size() >= 2 && path[1] == ':' && drive_letter(path[0]) != 0;
    route.drive = has_drive ? drive_letter(path[0]) : drives().current;
    if (has_drive) path.remove_prefix(2);
    if (!path.starts_with('\\') && !path.starts_with('/')) {
      route.names = drives()[route.drive].current;
    }
  }
  for (const std::string_view piece : split(path, "\\/")) {
    const std::string_view name = without_outer_blanks(piece);
    if (name == "..") {
      if (!route.names.empty()) route.names.pop_back();
    } else if (name != "." && !name.empty()) {
      route.names.emplace_back(name);
    }
  }
  return route;
}

/// The DOS route to a host path, of which only the first few directories need exist.
Route route_to(fs::path path) {
  Names rest;
  for (; !is_host_directory(path) && path.has_relative_path(); path = path.parent_path()) {
    if (path.has_filename()) rest.insert(rest.begin(), nearest_text(path.filename().string()));
  }
  Route route = route_to_directory(drives(), real_path(path));
  route.names.insert(route.names.end(), rest.begin(), rest.end());
  return route;
}

Route route_on_a_drive(std::string_view path) {
  Route route = parse(path);
  if (route.drive != 0) return route;
  fs::path place = "/";
  for (const std::string& name : route.names) {
    const Result<fs::path> entry = find_entry(place, name);
    place = entry ? *entry : place / to_utf8(name);
  }
  return route_to(place);
}

}  // namespace

char current_drive() { return drives().current; }

bool drive_exists(char letter) {
  return drive_letter(letter) != 0 && !drives()[drive_letter(letter)].root.empty();
}

bool is_spare_drive(char letter) {
  return drive_exists(letter) && drives()[drive_letter(letter)].is_spare;
}

bool select_drive(char letter) {
  if (!drive_exists(letter)) return false;
  drives().current = drive_letter(letter);
  return true;
}

Result<std::string> current_directory(char drive) {
  if (!drive_exists(drive)) return kNoSuchDrive;
  return spelling({drive_letter(drive), drives()[drive_letter(drive)].current});
}

Status change_directory(std::string_view path) {
  const Route route = route_on_a_drive(path);
  const Result<std::string> directory = host_path(spelling(route));
  if (!directory) return directory.status();
  if (!is_host_directory(*directory)) return kNoSuchDirectory;

  // In capitals the names may lead elsewhere: to "DATA" beside "data", or from "..." to "..".
  Drive& drive = drives()[route.drive];
  Names folded = route.names;
  for (std::string& name : folded) name = folded_name(name);
  const Result<fs::path> reached = follow(drive.root, folded);
  drive.current = reached && *reached == *directory ? folded : route.names;
  return {};
}

std::string full_path(std::string_view path) { return spelling(route_on_a_drive(path)); }

std::string dos_path(std::string_view host) { return spelling(route_to(real_path(host))); }

Result<std::string> host_path(std::string_view path) {
  const Route route = parse(path);
  if (route.drive != 0 && !drive_exists(route.drive)) return kNoSuchDrive;
  if (path.find_first_of(std::string_view("*?\0", 3)) != std::string_view::npos) {
    return Status{.code = DosError::FileNotFound};
  }
  const Result<fs::path> place =
      follow(route.drive != 0 ? drives()[route.drive].root : "/", route.names);
  if (!place) return place.status();
  return place->string();
}

void mount_drive(char letter, std::string_view host_directory) {
  drives()[drive_letter(letter)] = {.root = real_path(host_directory)};
}

}  // namespace platform
