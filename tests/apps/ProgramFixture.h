// ProgramFixture: the program run whole, as from a shell, in a fresh folder with the component's
// add-in file, settings of its own, and copies of the sample deck and memory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <zip.h>

#include "Program.h"
#include "platform/TempFolder.h"

namespace zeltapj::apps::testing {

// Every entry of a zip package by name, with its bytes.
inline std::map<std::string, std::string> packageEntries(const std::string& file) {
  std::map<std::string, std::string> entries;
  int code = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (zip == nullptr) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    entries[st.name] = std::move(bytes);
  }
  zip_close(zip);
  return entries;
}

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    std::filesystem::create_directories(componentFolder() / "Templates");
    write(componentFolder() / "Templates" / "ZeltaJ.ppa", "add-in");
    for (const char* sample : {"talk.pptx", "talk.tmx", "glossary.tsv"}) {
      std::filesystem::copy_file(std::filesystem::path(ZELTAPJ_SAMPLES_DIR) / sample, file(sample));
    }
  }

  [[nodiscard]] std::filesystem::path componentFolder() const { return temp.path() / "component"; }
  [[nodiscard]] std::string file(const std::string& name) const { return temp.str(name); }

  static void write(const std::filesystem::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary) << content;
  }

  // Runs zeltapj with the arguments; out and err hold what it printed. With `terminal`, err
  // stands for a terminal and takes the progress bar.
  int run(std::vector<std::string> arguments, bool terminal = false) {
    out.str({});
    err.str({});
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const ProgramEnvironment env{out, err, terminal, componentFolder(), temp.path() / "settings"};
    return runProgram(views, env);
  }

  // The one line a failure prints, without "zeltapj: " and the line end; fails the test when
  // err holds anything else.
  [[nodiscard]] std::string errorLine() const {
    const std::string text = err.str();
    EXPECT_TRUE(text.starts_with("zeltapj: ")) << text;
    EXPECT_TRUE(text.ends_with('\n')) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    return text.size() < 10 ? text : text.substr(9, text.size() - 10);
  }

  platform::testing::TempFolder temp;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace zeltapj::apps::testing
