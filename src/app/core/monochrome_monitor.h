// A text screen in memory, for a developer to look at from the debugger.
#pragma once

#include <array>
#include <cstdint>

class MonochromeMonitor {
public:
    static constexpr int SCREEN_WIDTH = 80;
    static constexpr int SCREEN_HEIGHT = 25;

    enum class Mode { Plain, Wrap, Scroll };

    struct Cell {
        char character = 0;
        uint8_t attribute = 0;
    };

    void Start();
    void SetMode(Mode mode);
    void PutChar(char character);

    Cell CellAt(int column, int row) const { return cells_[row * SCREEN_WIDTH + column]; }

private:
    void NextRow();

    std::array<Cell, SCREEN_WIDTH * SCREEN_HEIGHT> cells_{};
    int column_ = 0;
    int row_ = 0;
    bool started_ = false;
    bool scrolls_ = false;
};

extern MonochromeMonitor gMonochromeMonitor;
