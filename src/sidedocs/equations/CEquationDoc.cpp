#include "sidedocs/equations/CEquationDoc.h"

#include <utility>

#include "sidedocs/equations/EquationText.h"

namespace rt::equations {

void CEquationDoc::setName(const std::string& name)
{
    m_name = name.substr(0, kNameChars);
    m_modified = true;
}

void CEquationDoc::setDisableAll(bool disable)
{
    m_disableAll = disable;
    m_modified = true;
}

std::optional<std::size_t> CEquationDoc::insertAt(std::size_t position, const CEquation& line)
{
    if (isFull())
        return std::nullopt;
    CEquation inserted = line;
    EquationText::rebuild(inserted);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(position), std::move(inserted));
    m_modified = true;
    return position;
}

std::optional<std::size_t> CEquationDoc::insertNew(std::optional<std::size_t> selected, const CEquation& line)
{
    return insertAt(selected && *selected < m_lines.size() ? *selected + 1 : 0, line);
}

std::optional<std::size_t> CEquationDoc::paste(std::optional<std::size_t> selected, const CEquation& line)
{
    return insertAt(selected && *selected < m_lines.size() ? *selected + 1 : m_lines.size(), line);
}

void CEquationDoc::replace(std::size_t index, const CEquation& line)
{
    m_lines.at(index) = line;
    EquationText::rebuild(m_lines[index]);
    m_modified = true;
}

void CEquationDoc::remove(std::size_t index)
{
    if (index >= m_lines.size())
        return;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
    m_modified = true;
}

bool CEquationDoc::moveUp(std::size_t index)
{
    if (index == 0 || index >= m_lines.size())
        return false;
    std::swap(m_lines[index - 1], m_lines[index]);
    m_modified = true;
    return true;
}

bool CEquationDoc::moveDown(std::size_t index)
{
    return index + 1 < m_lines.size() && moveUp(index + 1);
}

void CEquationDoc::assign(std::string name, bool disableAll, std::vector<CEquation> lines)
{
    m_name = name.substr(0, kNameChars);
    m_disableAll = disableAll;
    m_lines = std::move(lines);
    for (CEquation& line : m_lines)
        EquationText::rebuild(line);
}

} // namespace rt::equations
