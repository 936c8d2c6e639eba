"""Writes data/text/lisp_expression_ends.txt: generated LISP-like texts and
where the Scheme reader of guile-3.0 ends the parenthesised expression at
their front (0: the text ends first). The texts hold lists, atoms, strings
with escaped quotes and backslashes, and unbalanced parentheses and quotes;
they are ASCII, so that the reader's byte position is the character count.

    python3 tests/commands/make_lisp_oracle.py
"""
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
from oracle_table import write_table  # noqa: E402

READER = '''
(use-modules (ice-9 rdelim))
(let loop ((line (read-line)))
  (unless (eof-object? line)
    (display (call-with-input-string line
      (lambda (p)
        (catch #t
          (lambda () (let ((d (read p))) (if (eof-object? d) 0 (ftell p))))
          (lambda _ 0)))))
    (newline)
    (loop (read-line))))
'''


def string_literal(rng):
    parts = [rng.choice(['a', ' ', '(', ')', '\\"', '\\\\', 'x1']) for _ in range(rng.randint(0, 4))]
    return '"' + ''.join(parts) + ('"' if rng.random() > 0.1 else '')


def expression(rng, depth):
    items = []
    for _ in range(rng.randint(0, 4)):
        r = rng.random()
        if r < 0.3 and depth < 6:
            items.append(expression(rng, depth + 1))
        elif r < 0.55:
            items.append(string_literal(rng))
        else:
            items.append(rng.choice(['a', 'setq', '+', '1', '2.5', 'x_y', '-3']))
    close = ')' if rng.random() > 0.08 else ''
    return '(' + ' '.join(items) + close


def main():
    rng = random.Random(66)
    texts = []
    for _ in range(400):
        tail = rng.choice(['', ' rest', ')', ' (b)', '"', 'z'])
        texts.append(expression(rng, 0) + tail)
    answer = subprocess.run(['guile-3.0', '--no-auto-compile', '-c', READER], input='\n'.join(texts) + '\n',
                            capture_output=True, text=True, check=True).stdout.split()
    assert len(answer) == len(texts)
    write_table('lisp_expression_ends.txt', 'tests/commands/make_lisp_oracle.py (guile-3.0 reader)',
                [(text, int(end)) for text, end in zip(texts, answer)])


if __name__ == '__main__':
    main()
