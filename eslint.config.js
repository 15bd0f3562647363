import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';
import importPlugin from 'eslint-plugin-import';

// Libraries that one folder wraps, so each is swapped or faked in one place.
const toastLibrary = { name: 'sonner', message: 'Use the toast facade of web/shell/toast.ts.' };
const toastFacadeFiles = ['web/shell/toast.ts', 'web/shell/frame/ToastHost.tsx'];
const editorLibrary = {
  group: ['@codemirror/*'],
  message: 'The editor library belongs to web/shell/ui/textEditor/; import from there.',
};
const editorFiles = ['web/shell/ui/textEditor/**'];

export default tseslint.config(
  { ignores: ['dist/', 'build*/', 'node_modules/', 'web/engine/generated/'] },
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks, import: importPlugin },
    settings: {
      // Resolve the extension-less TypeScript imports, so the path and cycle rules see every edge.
      'import/parsers': { '@typescript-eslint/parser': ['.ts', '.tsx'] },
      'import/resolver': { node: { extensions: ['.ts', '.tsx', '.js', '.json'] } },
      'import/extensions': ['.ts', '.tsx', '.js'],
    },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'warn',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      // Imports flow one way: engine <- shell/documents <- modules <- app; modules never import each other.
      'import/no-restricted-paths': [
        'error',
        {
          zones: [
            { target: './web/engine', from: ['./web/shell', './web/documents', './web/modules', './web/app'] },
            { target: './web/shell', from: ['./web/modules', './web/app'] },
            { target: './web/documents', from: ['./web/modules', './web/app'] },
            { target: './web/modules', from: ['./web/app'] },
            { target: './web/modules/quality', from: ['./web/modules/machining', './web/modules/management'] },
            { target: './web/modules/machining', from: ['./web/modules/quality', './web/modules/management'] },
            { target: './web/modules/management', from: ['./web/modules/quality', './web/modules/machining'] },
          ],
        },
      ],
      'import/no-cycle': 'error',
    },
  },
  {
    // Theme colours only through the token classes of tailwind.config.ts (bg-bg-card), never bg-[var(--…)];
    // the store only through selectors.
    files: ['web/**/*.{ts,tsx}'],
    rules: {
      'no-restricted-syntax': [
        'error',
        ...['Literal[value=/\\[var\\(--/]', 'TemplateElement[value.raw=/\\[var\\(--/]'].map((selector) => ({
          selector,
          message: 'Use the theme token classes of tailwind.config.ts (bg-bg-card, text-text-primary, ...).',
        })),
        {
          // A component re-renders for what it selects, not for every change of the store.
          selector: "CallExpression[callee.name='useAppStore'][arguments.length=0]",
          message: 'Read the store through a selector: useAppStore((s) => s.member).',
        },
      ],
    },
  },
  {
    files: ['web/**/*.{ts,tsx}'],
    ignores: [...toastFacadeFiles, ...editorFiles],
    rules: { 'no-restricted-imports': ['error', { paths: [toastLibrary], patterns: [editorLibrary] }] },
  },
  {
    files: toastFacadeFiles,
    rules: { 'no-restricted-imports': ['error', { patterns: [editorLibrary] }] },
  },
  {
    files: editorFiles,
    rules: { 'no-restricted-imports': ['error', { paths: [toastLibrary] }] },
  },
);
