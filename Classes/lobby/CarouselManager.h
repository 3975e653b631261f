#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The pages that the lobby's carousel can show.
enum class Carousel_Type { TryMachine = 0, RateUs = 3, Social = 4, RegisterEmail = 5 };

/// Which carousel pages are offered now, and which one is shown. It lives for the run, so the banner opens
/// again on the page last shown while that page is still offered.
class CarouselManager {
public:
    static CarouselManager* getInstance();

    static bool getCarouseByType(int type);
    /// Rebuilds the offered pages, keeping the current one when it is still among them.
    void initCarouse();
    /// Moves by `step` pages, round the ends, and gives the page now current.
    int getNextCarouseByID(std::int64_t step);
    /// The layout of the current page; empty for a kind that has none.
    std::string getFileName() const;

    int currentType() const { return m_currentType; }
    std::int64_t position() const { return m_position; }
    const std::vector<int>& offered() const { return m_offered; }

private:
    int m_currentType = -1;
    std::vector<int> m_offered;
    std::int64_t m_position = 0;
};
