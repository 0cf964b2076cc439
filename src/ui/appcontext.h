#pragma once

class QWidget;

namespace data {
class Database;
class AppState;
class TableUse;
class Clock;
class Random;
}  // namespace data

namespace ui {
class Interaction;
class ScreenRegistry;
class HotKeys;
class PrinterService;

// Everything a screen works with; handed to every screen, no singletons.
struct AppContext {
    data::Database* db = nullptr;
    data::AppState* state = nullptr;
    data::TableUse* tables = nullptr;
    Interaction* interaction = nullptr;
    ScreenRegistry* registry = nullptr;
    data::Clock* clock = nullptr;
    data::Random* random = nullptr;
    QWidget* host = nullptr;             // the host window screens centre over
    HotKeys* hotKeys = nullptr;          // for screens that bind keys while open (Alt+F1, Alt+X)
    PrinterService* printers = nullptr;  // the printer chosen for the session
};

}  // namespace ui
