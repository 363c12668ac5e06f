/*
 * Times the sorting of 500 scattered fields and the defining of a form from them.
 */
#include <random>

#include "bench/bench.h"
#include "docpane/forms/form_definition.h"
#include "docpane/forms/form_layout.h"

BENCH(Forms) {
    TPG_WndUserInfo scattered, form;
    // Default seeding gives the same fields in every process.
    std::mt19937 random;
    for (int i = 0; i < 500; ++i) {
        const LONG left = random() % 3000, top = random() % 4500;
        TPG_UserComponent& component = scattered.Add();
        component.SetBox({left, top, left + 299, top + 59});
        component.field.text = "Pole : " + std::to_string(i);
    }
    // Runs untimed before each run, so that none starts from fields that the run before has
    // already sorted.
    const auto scatter = [&] { form = scattered; };
    const auto define = [&] {
        Keep(DefineForm(form, TFormSettings::Complete(form.Item(0)->field.parameters), 84));
    };
    Figure("sorting 500 fields", Milliseconds([&] { SortComponentsByPosition(form); }, 20, scatter), "ms",
           AtMost(5));
    Figure("defining a form of 500 fields", Milliseconds(define, 20, scatter), "ms", AtMost(20));
}
