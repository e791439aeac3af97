// GetModuleFileNameA: the program's own file, cut to fit a short buffer.
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
