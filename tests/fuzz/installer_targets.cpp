// The installer, whole. It finds its record in its own file, which a trial calls PROGRAM.

#include <gmock/gmock.h>

#include "install/program.h"
#include "tests/fuzz/target.h"
#include "tools/compiler.h"

namespace test::fuzz {
namespace {

// `diskette` compiles this into PROGRAM. Its 99 files and 20 buffers lie above the 20 and 10 of
// the CONFIG.SYS there, so a whole run has both settings to raise.
constexpr std::string_view kRecord = R"(title "Demo"
footer "The footer"
target "C:\TN"
bytes-needed 1000
colour screen white on blue
file "BIG.SI"
file "READ.TXT" in "DOC"
introduction "From ¿S: to ¿P00"
files 99
buffers 20
config-explanation "More files"
add-to-path
autoexec-explanation "The directory ¿P00"
offer-reboot
reboot-text "Start it in ¿P00"
)";

Files diskette() {
  return {
      {"PROGRAM", tools::compile("INSTALL.CFG", kRecord)},
      {"BIG.SI",
       "Quendal Software SHARDKIT Utility V1.00\r\nBIG.EXE\r\n510678364\r\n0\r\n"
       "BIG.1\r\nBIG.2\r\n"},
      {"BIG.1", "first"},
      {"BIG.2", "second"},
      {"READ.TXT", "Read me"},
      {"CONFIG.SYS", "DEVICE=ANSI.SYS\r\nfiles = 20\r\nBUFFERS=10,4\r\n\x1A"},
      {"AUTOEXEC.BAT", "@ECHO OFF\r\nSET PATH=C:\\DOS;C:\\BIN\r\npath c:\\old\r\nMENU\r\n"},
  };
}

void install_from_diskette(Trial& trial) {
  // Both facts are taken before the run, which eats `trial.keys` from the front. A first Enter
  // accepts the target that the record offers, and only an unreplaced PROGRAM is sure to offer
  // C:\TN; with another target the files below might rightly be erased.
  const bool takes_target = trial.keys.starts_with('\r') && !trial.replaced.contains("PROGRAM");
  trial.run(install::run_installer);
  if (!takes_target) return;
  // Whatever a control file names, nothing outside the target directory is erased.
  for (const char* name : {"PROGRAM", "BIG.SI", "BIG.1", "BIG.2", "READ.TXT"}) {
    EXPECT_TRUE(trial.scratch.exists(name)) << name;
  }
}

}  // namespace

// The seed's four files become one input each, all with the same keys.
Targets installer_targets() {
  return {{"installer",
           diskette,
           install_from_diskette,
           {{{"PROGRAM", "BIG.SI", "CONFIG.SYS", "AUTOEXEC.BAT"},
             "<Enter>YYNY ",
             "Installation Complete"}}}};
}

}  // namespace test::fuzz
