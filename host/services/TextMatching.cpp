#include "host/services/TextMatching.h"

namespace RizuriDA {

namespace {

wchar_t folded(wchar_t character) {
    return foldCase(character);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

int compareFolded(const CString& first, const CString& second) {
    const int shorter = std::min(first.GetLength(), second.GetLength());
    for (int i = 0; i < shorter; ++i) {
        const wchar_t a = folded(first.GetString()[i]);
        const wchar_t b = folded(second.GetString()[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return sign(first.GetLength() - second.GetLength());
}

bool isDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

bool wildMatch(const CString& pattern, const CString& text) {
    const wchar_t* p = pattern.GetString();
    const wchar_t* t = text.GetString();
    const int pn = pattern.GetLength();
    const int tn = text.GetLength();
    // One pass with a single point to fall back to: after a "*" only the latest one matters, since any earlier one
    // could only have taken fewer characters.
    int pi = 0, ti = 0, star = -1, resume = 0;
    while (ti < tn) {
        if (pi < pn && p[pi] == L'*') {
            star = pi++;
            resume = ti;
        } else if (pi < pn && (p[pi] == L'?' || folded(p[pi]) == folded(t[ti]))) {
            ++pi;
            ++ti;
        } else if (star >= 0) {
            pi = star + 1;
            ti = ++resume;
        } else {
            return false;
        }
    }
    while (pi < pn && p[pi] == L'*')
        ++pi;
    return pi == pn;
}

} // namespace

int stringWildCmpNoCase(const CString& pattern, const CString& text) {
    if (wildMatch(pattern, text))
        return 0;
    const int order = compareFolded(pattern, text);
    // Equal texts always match, so a mismatch needs a side; the pattern's wildcards put it after.
    return order != 0 ? order : 1;
}

int comparePosnum(const CString& first, const CString& second) {
    const wchar_t* a = first.GetString();
    const wchar_t* b = second.GetString();
    int i = 0, j = 0;
    const int an = first.GetLength(), bn = second.GetLength();
    while (i < an && j < bn) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Compare the runs by value: skip leading zeros, then the longer run is the larger number.
            while (i < an && a[i] == L'0')
                ++i;
            while (j < bn && b[j] == L'0')
                ++j;
            int ie = i, je = j;
            while (ie < an && isDigit(a[ie]))
                ++ie;
            while (je < bn && isDigit(b[je]))
                ++je;
            if (ie - i != je - j)
                return ie - i < je - j ? -1 : 1;
            for (; i < ie; ++i, ++j)
                if (a[i] != b[j])
                    return a[i] < b[j] ? -1 : 1;
            continue;
        }
        const bool da = isDigit(a[i]), db = isDigit(b[j]);
        // A number sorts before any other character.
        if (da != db)
            return da ? -1 : 1;
        const wchar_t fa = folded(a[i]), fb = folded(b[j]);
        if (fa != fb)
            return fa < fb ? -1 : 1;
        ++i;
        ++j;
    }
    return sign((an - i) - (bn - j));
}

} // namespace RizuriDA
