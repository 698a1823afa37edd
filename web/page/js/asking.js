// Runs an engine command in question rounds. The engine cannot wait for an answer: a command
// that reaches a question without one stops there, undone, and its messages end with the
// question (kind "question", "file" or "input"). The page asks the learner and runs the
// command again with the answers so far; each round shows only what is new.
export function stoppedAt(messages) {
  const last = messages.at(-1);
  return last && (last.kind === 'question' || last.kind === 'file' || last.kind === 'input')
    ? last : null;
}

// call(answers) runs the command and returns the engine's messages; show(m) shows a message
// that needs no answer; ask(m) resolves to the answer ("ok", "cancel", "yes", "no"; a file
// name or "" for a file dialog; "ok:" + text or "cancel" for an input query).
export async function runAsking(call, { show, ask }) {
  const answers = [];
  for (;;) {
    const messages = call(answers);
    const question = stoppedAt(messages);
    for (const m of question ? messages.slice(0, -1) : messages) show(m);
    if (!question) return answers;
    answers.push(await ask(question));
  }
}
