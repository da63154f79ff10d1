/*
 * Turns a Markdown table into rows of key names. ReadmeControls keeps the table lines of one
 * section and cuts each at its bars; Alternatives then splits the two key cells into single names.
 */
#include "support/readme_controls.h"

#include "support/file_bytes.h"

#include <sstream>

namespace {
std::string Trim(const std::string& text)
{
    const size_t from = text.find_first_not_of(' ');
    const size_t to = text.find_last_not_of(' ');
    return from == std::string::npos ? std::string() : text.substr(from, to - from + 1);
}

// "arrow keys or numeric pad 2, 4, 6, 8" holds two alternatives; "A (bottom face button)" is the key A.
std::vector<std::string> Alternatives(const std::string& cell)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= cell.size()) {
        size_t to = cell.find(" or ", from);
        if (to == std::string::npos)
            to = cell.size();
        std::string name = cell.substr(from, to - from);
        name = Trim(name.substr(0, name.find(" (")));
        if (!name.empty())
            out.push_back(name);
        // Steps over the four characters of " or "; after the last name this passes the cell's end
        // and stops the loop.
        from = to + 4;
    }
    return out;
}
} // namespace

std::vector<ControlsRow> ReadmeControls()
{
    std::istringstream readme(ReadFileBytes(VORLAINE_README));
    std::vector<ControlsRow> rows;
    bool inSection = false;
    int tableLine = 0;
    for (std::string line; std::getline(readme, line);) {
        // Deeper headings such as "### " do not match, so they leave the section open.
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Controls";
            continue;
        }
        if (!inSection || line.rfind('|', 0) != 0)
            continue;
        // The heading row and the line under it.
        if (++tableLine <= 2)
            continue;
        std::vector<std::string> cells;
        // The leading bar is dropped, as it would otherwise make an empty first cell.
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(Trim(cell));
        if (cells.size() >= 3)
            rows.push_back({ cells[0], Alternatives(cells[1]), Alternatives(cells[2]) });
    }
    return rows;
}
