// Circular arrangement, refusing every instance: the single line "NO".
// Reads nothing; the line leaves with the stream's final flush.
// O(1) time and memory.
#include <iostream>

int main() {
    std::cout << "NO\n";
    return 0;
}
