// GetModuleFileNameA, MoveFileExW and TerminateProcess.
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(ModuleFileName, NamesTheProgramAndCutsALongNameToFit)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    char path[MAX_PATH] = {};
    ASSERT_EQ(GetModuleFileNameA(nullptr, path, MAX_PATH), program.size());
    EXPECT_EQ(std::string(path), program);

    char shortPath[5] = {'x', 'x', 'x', 'x', 'x'};
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(nullptr, shortPath, sizeof(shortPath)), sizeof(shortPath));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(shortPath), program.substr(0, 4));

    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(path), path, MAX_PATH), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

// The process ends at once with the code, without its exit handlers; a handle of another process
// is refused, as the stand-in has only its own.
TEST(TerminateProcessDeathTest, EndsTheOwnProcessAtOnceAndRefusesAnotherHandle)
{
    EXPECT_EXIT(
        {
            std::atexit([] { std::fputs("exit handler ran", stderr); });
            TerminateProcess(GetCurrentProcess(), 124);
            std::fputs("still running", stderr);
        },
        testing::ExitedWithCode(124), "^$");
    SetLastError(0);
    EXPECT_FALSE(TerminateProcess(reinterpret_cast<HANDLE>(static_cast<intptr_t>(4)), 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

namespace {

std::vector<WCHAR> Wide(const std::string& ascii)
{
    std::vector<WCHAR> units(ascii.begin(), ascii.end());
    units.push_back(0);
    return units;
}

// A fresh folder of its own, as another build's tests may run at the same time.
std::filesystem::path FreshFolder()
{
    std::string name = (std::filesystem::temp_directory_path() / "tw-movefile-XXXXXX").string();
    return mkdtemp(&name[0]) ? std::filesystem::path(name) : std::filesystem::path();
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(MoveFile, ReplacesAnExistingFileOnlyWhenAskedTo)
{
    const std::filesystem::path folder = FreshFolder();
    ASSERT_FALSE(folder.empty());
    const std::filesystem::path from = folder / "new", to = folder / "old";
    std::ofstream(from) << "new";
    std::ofstream(to) << "old";

    SetLastError(0);
    EXPECT_FALSE(MoveFileExW(Wide(from.string()).data(), Wide(to.string()).data(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(Contents(to), "old");

    EXPECT_TRUE(MoveFileExW(Wide(from.string()).data(), Wide(to.string()).data(),
                            MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(Contents(to), "new");
    EXPECT_FALSE(std::filesystem::exists(from));

    SetLastError(0);
    EXPECT_FALSE(MoveFileExW(Wide(from.string()).data(), Wide(to.string()).data(),
                             MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    std::filesystem::remove_all(folder);
}

TEST(MoveFile, NamesAreUtf16)
{
    const std::filesystem::path folder = FreshFolder();
    ASSERT_FALSE(folder.empty());
    std::ofstream(folder / "a") << "x";
    std::vector<WCHAR> from = Wide((folder / "a").string());
    std::vector<WCHAR> to = Wide((folder / "").string());
    to.pop_back();
    for (WCHAR unit : {0x00E9, 0xD83D, 0xDE00, 0})   // "é" and U+1F600
        to.push_back(unit);
    EXPECT_TRUE(MoveFileExW(from.data(), to.data(), 0));
    EXPECT_EQ(Contents(folder / "\xC3\xA9\xF0\x9F\x98\x80"), "x");
    std::filesystem::remove_all(folder);
}
