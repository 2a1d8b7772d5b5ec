/*
 * Bakes the recipes that changed and remembers in a ledger what each output was made from. A run
 * lists the recipes as jobs, works through them on several threads, and then, back on one thread,
 * gathers the receipts into a new ledger. The old ledger is only read while the threads run, and
 * each job is written by the one thread that drew it. Outputs that no new receipt names are
 * removed before the new ledger replaces the old.
 */
#include "bake/core/Bakery.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "bake/core/Files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerName = ".ledger";
constexpr std::string_view kSharedFolder = "shared";

/// What an output was made from.
struct Receipt {
    std::string output;
    std::string tool;
    std::map<std::string, std::string> sources;
};
// An entry that lacks one of these fields throws while it is read, and ReadLedger then starts from
// an empty ledger.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, output, tool, sources)

/// Receipts by recipe name.
using Ledger = std::map<std::string, Receipt>;

// After RunJob a job has either a receipt or an error; `baked` means something only beside a
// receipt.
struct Job {
    std::string name;
    std::optional<Receipt> receipt;
    bool baked = false;
    std::string error;
};

Ledger ReadLedger(const fs::path& path) {
    try {
        return nlohmann::json::parse(ReadFile(path).value_or("{}")).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        return {};  // A damaged ledger only costs a full bake.
    }
}

std::vector<Job> FindJobs(const fs::path& recipes) {
    std::vector<Job> jobs;
    if (!fs::exists(recipes)) return jobs;
    for (const auto& entry : fs::recursive_directory_iterator(recipes)) {
        fs::path name = entry.path().lexically_relative(recipes);
        if (!entry.is_regular_file() || name.extension() != ".json" || *name.begin() == kSharedFolder) continue;
        jobs.emplace_back().name = name.replace_extension().generic_string();
    }
    // Directories are walked in no particular order, so sorting keeps the order of the errors
    // steady.
    std::ranges::sort(jobs, {}, &Job::name);
    return jobs;
}

class Bakery {
public:
    // The ledger's path needs `this->output`, as the parameter has been moved from by then. The
    // ledger must also stay declared after `output`, since members are initialised in that order.
    Bakery(fs::path recipes, fs::path output, std::span<const Baker> bakers, std::string tool)
        : recipes(std::move(recipes)),
          output(std::move(output)),
          bakers(bakers),
          tool(std::move(tool)),
          ledger(ReadLedger(this->output / kLedgerName)) {}

    Report Run() {
        std::vector<Job> jobs = FindJobs(recipes);
        RunInParallel(jobs);

        Report report;
        Ledger next;
        for (const Job& job : jobs) {
            if (job.receipt) {
                next[job.name] = *job.receipt;
                ++(job.baked ? report.baked : report.unchanged);
            } else if (std::ranges::find(report.errors, job.error) == report.errors.end()) {
                // A broken shared recipe fails every job that includes it with the same message,
                // which is reported once.
                report.errors.push_back(job.error);
            }
        }
        report.removed = RemoveOrphans(next);
        WriteFile(output / kLedgerName, nlohmann::json(next).dump());
        return report;
    }

private:
    void RunInParallel(std::vector<Job>& jobs) const {
        std::atomic<size_t> nextJob = 0;
        const auto work = [&] {
            for (size_t index = nextJob++; index < jobs.size(); index = nextJob++) RunJob(jobs[index]);
        };
        // These threads join when the vector goes, before the counter and the lambda that they
        // refer to.
        std::vector<std::jthread> helpers;
        // Counting starts at 1 because the calling thread works too. If the number of cores is
        // unknown, and so 0, it does everything alone.
        for (unsigned count = 1; count < std::thread::hardware_concurrency(); ++count) helpers.emplace_back(work);
        work();
    }

    void RunJob(Job& job) const {
        try {
            const auto earlier = ledger.find(job.name);
            job.baked = earlier == ledger.end() || !IsCurrent(earlier->second);
            job.receipt = job.baked ? BakeRecipe(job.name) : earlier->second;
        } catch (const RecipeError& error) {
            job.error = error.what();
        } catch (const std::exception& error) {
            job.error = (recipes / job.name).string() + ".json: " + error.what();
        }
    }

    // The sources include the recipe itself as well as those it opened. One that can no longer be
    // read counts as changed.
    bool IsCurrent(const Receipt& receipt) const {
        return receipt.tool == tool && fs::exists(output / receipt.output) &&
               std::ranges::all_of(receipt.sources, [this](const auto& source) {
                   const auto text = ReadFile(recipes / (source.first + ".json"));
                   return text && Fingerprint(*text) == source.second;
               });
    }

    Receipt BakeRecipe(const std::string& name) const {
        RecipeBook book(recipes);
        const Value recipe = book.Open(name);
        const Baker& baker = ChooseBaker(name.substr(0, name.find('/')), recipe, book);
        const std::string file = name + "." + std::string(baker.extension);
        WriteFile(output / file, baker.bake(recipe, book));
        // The sources are taken after the baker has run, because it may open further recipes.
        return {file, tool, book.Sources()};
    }

    const Baker& ChooseBaker(const std::string& kind, const Value& recipe, RecipeBook& book) const {
        const auto type = FindInLayers(book.Layers(recipe), "type");
        for (const Baker& baker : bakers) {
            if (baker.kind == kind && (!type || baker.type == type->Text())) return baker;
        }
        // The complaint points at the "type" if there is one, otherwise at the recipe as a whole.
        type.value_or(recipe).Fail("nothing bakes this under \"" + kind + "\"");
    }

    int RemoveOrphans(const Ledger& current) const {
        // Outputs are compared, not recipe names: a recipe that turns from portrait to emblem
        // keeps its name, but its old .png must go.
        std::set<std::string> kept;
        for (const auto& [name, receipt] : current) kept.insert(receipt.output);
        int removed = 0;
        for (const auto& [name, receipt] : ledger) {
            if (!kept.contains(receipt.output) && fs::remove(output / receipt.output)) ++removed;
        }
        return removed;
    }

    fs::path recipes;
    fs::path output;
    std::span<const Baker> bakers;
    std::string tool;
    Ledger ledger;
};

}  // namespace

Report BakeAll(const fs::path& recipes, const fs::path& output, std::span<const Baker> bakers,
               const std::string& toolVersion) {
    return Bakery(recipes, output, bakers, toolVersion).Run();
}

}  // namespace Bake
