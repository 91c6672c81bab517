# A solution of the records task in Python, for the package test: a judge that gives its
# programs too little memory kills a Python run on the first sample. For each start x the
# records from x to the end are x and the records from the first later value at least a[x].
# O(n + m) time and memory.
import sys


def main():
    data = sys.stdin.buffer.read().split()
    n, m = int(data[0]), int(data[1])
    a = data[2:2 + n]
    a = [int(v) for v in a]
    count = [0] * (n + 1)
    stack = []
    for x in range(n - 1, -1, -1):
        while stack and a[stack[-1]] < a[x]:
            stack.pop()
        count[x] = 1 + (count[stack[-1]] if stack else 0)
        stack.append(x)
    starts = data[2 + n:2 + n + 2 * m:2]
    sys.stdout.write("".join(str(count[int(x) - 1]) + "\n" for x in starts))


main()
