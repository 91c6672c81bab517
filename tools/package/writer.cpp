// The formats' texts of a package. The UUID is SHA-1 of the URL namespace and the task's name,
// as a version 5 UUID: O(name) time.
#include "package/writer.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace package {

namespace {

// The licence of the problem text and data, and whom it names.
const char* const kLicense = "cc by";
// The 2025-09 format writes this name twice, as the credits and as the rights owner; the legacy
// format writes it once.
const char* const kRightsOwner = "The algosuite developers";
const char* const kProblemSource = "algosuite";

// A YAML scalar: plain where it can be, else double-quoted.
std::string yaml(const std::string& text) {
    // Characters with a meaning in YAML, such as a colon or #, are outside this set and force
    // quotes. An empty text, a space at either end or a leading hyphen does too, as a plain scalar
    // would lose or misread them. "Two Sum-2" stays plain, "Sum: easy" is quoted.
    if (text.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.") ==
            std::string::npos &&
        !text.empty() && text.front() != ' ' && text.back() != ' ' && text.front() != '-') {
        return text;
    }
    std::string quoted = "\"";
    // Only the double quote and the backslash are escaped: say "hi" becomes "say \"hi\"".
    for (char c : text) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
}

// `format` must take exactly one double. With "%g" 2.0 gives "2" and 0.5 gives "0.5"; "%.1f" keeps
// the decimal, "2.0".
std::string number(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// SHA-1 of a message, as 20 bytes.
std::vector<std::uint8_t> sha1(const std::vector<std::uint8_t>& message) {
    // The start state and the round constants below are fixed by the SHA-1 standard; changing one
    // would change every UUID.
    std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::vector<std::uint8_t> m = message;
    // The length is that of the message before padding, in bits, so it is taken before `m` grows.
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    // Pads to a multiple of 64 bytes: a 0x80 byte, zeros up to 8 bytes short of a block's end,
    // then the length. A message of 29 bytes gets 0x80, 26 zeros and 8 length bytes, one block;
    // one of 56 bytes no longer fits and takes two.
    m.push_back(0x80);
    while (m.size() % 64 != 56) m.push_back(0);
    // The length goes in with its highest byte first, as the standard asks.
    for (int i = 7; i >= 0; --i) m.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    // `k` must lie between 1 and 31, since a shift by 32 is undefined; the calls here use 1, 5 and
    // 30.
    const auto rotl = [](std::uint32_t x, int k) { return x << k | x >> (32 - k); };
    for (std::size_t block = 0; block < m.size(); block += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i) {
            // The words are put together byte by byte, highest first, so the digest doesn't depend
            // on the machine's byte order.
            w[i] = static_cast<std::uint32_t>(m[block + 4 * i]) << 24 |
                   static_cast<std::uint32_t>(m[block + 4 * i + 1]) << 16 |
                   static_cast<std::uint32_t>(m[block + 4 * i + 2]) << 8 | m[block + 4 * i + 3];
        }
        // Each word is made from words 3, 8, 14 and 16 places back, so they must be filled in
        // ascending order.
        for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            const std::uint32_t f = i < 20   ? (b & c) | (~b & d)
                                    : i < 40 ? b ^ c ^ d
                                    : i < 60 ? (b & c) | (b & d) | (c & d)
                                             : b ^ c ^ d;
            const std::uint32_t k = i < 20   ? 0x5A827999
                                    : i < 40 ? 0x6ED9EBA1
                                    : i < 60 ? 0x8F1BBCDC
                                             : 0xCA62C1D6;
            // Computed before the shifts below, as it needs the old `a` and `e`; these then run
            // from `e` back to `a`, so that each value is copied before it is overwritten.
            const std::uint32_t next = rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = next;
        }
        // The block's result is added to the state, modulo 2^32, and the next block starts from
        // that sum.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    std::vector<std::uint8_t> digest;
    for (std::uint32_t word : h) {
        for (int i = 3; i >= 0; --i) digest.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
    }
    return digest;
}

// The URL namespace of name-based UUIDs: 6ba7b811-9dad-11d1-80b4-00c04fd430c8.
const std::uint8_t kUrlNamespace[16] = {0x6b, 0xa7, 0xb8, 0x11, 0x9d, 0xad, 0x11, 0xd1,
                                        0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8};

}  // namespace

// The result depends on the task's name alone; another prefix in `name` would give every task a
// new identity.
std::string problem_uuid(const std::string& task) {
    std::vector<std::uint8_t> message(std::begin(kUrlNamespace), std::end(kUrlNamespace));
    const std::string name = "algosuite:" + task;
    message.insert(message.end(), name.begin(), name.end());
    std::vector<std::uint8_t> u = sha1(message);
    // The high four bits become 5 and the low four stay: 0xA7 turns into 0x57.
    u[6] = static_cast<std::uint8_t>((u[6] & 0x0F) | 0x50);  // version 5
    // The top two bits become 10: 0xF3 turns into 0xB3.
    u[8] = static_cast<std::uint8_t>((u[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    std::string text;
    // Only the first 16 of the digest's 20 bytes are used; the hyphens give groups of 8, 4, 4, 4
    // and 12 digits.
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(u[i]));
        text += hex;
    }
    return text;
}

std::string problem_yaml(const suite::Task& task, const std::string& title, const Report& report) {
    // Kept apart from `text`, so that both formats can share the memory and output lines and the
    // block still comes last.
    std::string limits = "limits:\n";
    std::string text;
    if (report.format == Format::Legacy) {
        text = "name: " + yaml(title) + "\nlicense: " + kLicense +
               "\nrights_owner: " + yaml(kRightsOwner) + "\nsource: " + yaml(kProblemSource) + "\n";
        // Only a task whose answers are exact is left to the default comparison.
        text += task.exact() ? "validation: default\n" : "validation: custom\n";
        // Passed to the custom validators as well, which take no flags: a tool that upgrades the
        // package carries it over to the groups' output validator arguments.
        text += "validator_flags: case_sensitive\n";
        limits += "  time_multiplier: " + number(kTimeMultiplier, "%g") +
                  "\n  time_safety_margin: " + number(kSafetyMargin, "%g") + "\n";
    } else {
        text = "problem_format_version: 2025-09\ntype: pass-fail\nname: " + yaml(title) +
               "\nuuid: " + problem_uuid(task.name()) + "\ncredits: " + yaml(kRightsOwner) +
               "\nsource: " + yaml(kProblemSource) + "\nlicense: " + kLicense +
               "\nrights_owner: " + yaml(kRightsOwner) + "\n";
        limits += "  time_limit: " + number(report.time.limit, "%g") +
                  "\n  time_multipliers:\n    ac_to_time_limit: " + number(kAcToTimeLimit, "%.1f") +
                  "\n    time_limit_to_tle: " + number(kTimeLimitToTle, "%.1f") + "\n";
    }
    // A memory limit of 0 means none is stated, so the key is left out.
    if (report.memory != 0) limits += "  memory: " + std::to_string(report.memory) + "\n";
    limits += "  output: " + std::to_string(report.output) + "\n";
    return text + limits;
}

std::string timelimit_file(const Report& report) {
    return number(report.time.limit, "%g") + "\n";
}

std::string test_group_yaml() {
    return "output_validator_args: [case_sensitive]\n";
}

std::string submissions_yaml(const Report& report) {
    std::string text =
        "# The verdicts each program of the task gets on each test group, as its row in the\n"
        "# suite's descriptor predicts and the runs of algosuite package confirmed.\n";
    for (std::size_t p = 0; p < report.programs.size(); ++p) {
        const Placed& placed = report.programs[p];
        const std::string key = placed.category + "/" + placed.program + ".cpp:\n";
        // The first program of the report is taken as the model solution whatever its category, so
        // the report's order matters.
        if (p == 0) {
            text += key + "  model_solution: true\n";
            continue;
        }
        if (placed.category == "accepted") continue;
        // Parallel lists: the codes at an index belong to the group at the same index.
        std::vector<std::string> groups;
        std::vector<std::set<Code>> codes;
        for (const GroupCodes& g : placed.groups) {
            groups.push_back(g.group);
            codes.push_back(g.codes);
        }
        text += key;
        for (const Rule& r : group_rules(groups, codes)) {
            text += "  " + r.group + ":\n    permitted: " + codes_text(r.permitted) + "\n";
            if (!r.required.empty()) text += "    required: " + codes_text(r.required) + "\n";
        }
    }
    return text;
}

// Cases of one folder must be adjacent, and those directly in a top folder must precede its
// groups: a folder is opened whenever it differs from the last, so returning to one would write
// its key twice.
std::string generators_yaml(const std::string& solution, const std::vector<Listed>& cases) {
    std::string text =
        "# Every case of data/, as the common preparation tool for this format makes them again\n"
        "# (`bt generate`): the generated inputs by gen.cpp, the others copied from manual/, and\n"
        "# the answers of the generated ones by the reference. Written by algosuite package.\n"
        "solution: /submissions/" +
        solution + "\ngenerators:\n  gen:\n    - gen.cpp\ndata:\n";
    std::string open_top, open_group;  // the folders whose lines are written
    for (const Listed& c : cases) {
        // "secret/families" splits into top "secret" and group "families"; "sample" has no slash
        // and is all top.
        const std::size_t slash = c.folder.find('/');
        const std::string top = c.folder.substr(0, slash);
        const std::string group = slash == std::string::npos ? "" : c.folder.substr(slash + 1);
        // The same line as test_group_yaml writes; the two must stay in step.
        const std::string settings = "output_validator_args: [case_sensitive]\n";
        std::string indent = "    ";
        if (top != open_top) {
            text += "  " + top + ":\n";
            // A top folder that opens with a group gets no settings of its own, as each group
            // carries them.
            if (top != "invalid_input" && group.empty()) {
                text += "    test_group.yaml:\n      " + settings;
            }
            text += "    data:\n";
            open_top = top;
            // Without this, a group of the same name under the next top folder would not be
            // opened.
            open_group.clear();
        }
        if (!group.empty()) {
            if (group != open_group) {
                text += "      " + group + ":\n        test_group.yaml:\n          " + settings +
                        "        data:\n";
                open_group = group;
            }
            // Cases in a group sit four spaces deeper, at 10 instead of 6, under the group's own
            // data key.
            indent = "        ";
        }
        text += indent + "  " + c.name + ":";
        // Name "1" with arguments "bound max" gives "1: gen bound max"; with none, a nested copy
        // line naming its path under manual/.
        text += c.generate.empty()
                    ? "\n" + indent + "    copy: manual/" + c.folder + "/" + c.name + "\n"
                    : " gen " + c.generate + "\n";
    }
    return text;
}

std::string generators_readme(const std::string& task) {
    return "The cases of this package of the task " + task +
           " and how they are made, by algosuite package.\n"
           "\n"
           "data/sample holds the worked examples of the task's card, data/secret/examples its\n"
           "other examples: written by hand, each copied from generators/manual/.\n"
           "data/secret/families holds an instance of each benchmark family of the task at its\n"
           "largest size within the package's bounds, data/secret/bounds the instances that reach\n"
           "the ends of the bounds no other case reaches, data/secret/random a few random\n"
           "instances: each written by gen.cpp, a seeded generator that writes the same bytes for\n"
           "the same arguments:\n"
           "  gen FAMILY SIZE SEED   an instance of a benchmark family\n"
           "  gen bound NAME         the bound case of that name\n"
           "  gen draw NAME SEED     the random case of that name that SEED gives\n"
           "Every answer (.ans) is the reference's output. data/invalid_input,\n"
           "data/invalid_output and data/valid_output hold the checks of the validators, copied\n"
           "from generators/manual/.\n"
           "\n"
           "generators.yaml lists every case with the command that makes it, in the form the\n"
           "common preparation tool for this format reads (`bt generate` writes data/ again).\n"
           "By hand: g++ -O2 -std=gnu++20 gen.cpp -o gen && ./gen ARGUMENTS > CASE.in\n";
}

std::vector<std::string> limit_facts(const Report& report) {
    const double limit = report.time.limit;
    // Only a limit of exactly 1 takes the singular: "1 second", but "0.5 seconds".
    std::vector<std::string> facts = {"Time limit: " + number(limit, "%g") +
                                      (limit == 1 ? " second" : " seconds")};
    if (report.memory != 0) {
        facts.push_back("Memory limit: " + std::to_string(report.memory) + " MiB");
    }
    return facts;
}

}  // namespace package
