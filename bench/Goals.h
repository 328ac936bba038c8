#pragma once
// Each benchmark prints its figures beside their goals: a counter a figure, and a label that
// names every goal and whether it was met ("frame_ms <= 4 met, ratio <= 3 NOT MET").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

enum class Goal { AtMost, AtLeast };

class Goals {
public:
    explicit Goals(benchmark::State& state) : m_state(state) {}

    // Shows the figure as a counter and its goal in the label.
    void Report(const std::string& figure, double value, Goal goal, double bound) {
        m_state.counters[figure] = value;
        bool met = goal == Goal::AtMost ? value <= bound : value >= bound;
        std::ostringstream text;
        text << (m_label.empty() ? "" : ", ") << figure << (goal == Goal::AtMost ? " <= " : " >= ")
             << bound << (met ? " met" : " NOT MET");
        m_label += text.str();
        m_state.SetLabel(m_label);
    }

private:
    benchmark::State& m_state;
    std::string m_label;
};

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Milliseconds of each timed piece of work, for their median.
class Stopwatch {
public:
    template <typename Work>
    double Time(Work&& work) {
        auto start = std::chrono::steady_clock::now();
        work();
        m_times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        return m_times.back();
    }
    double Median() const { return bench::Median(m_times); }
    std::size_t count() const { return m_times.size(); }

private:
    std::vector<double> m_times;
};

}  // namespace bench
