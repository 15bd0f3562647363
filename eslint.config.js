import tseslint from 'typescript-eslint';
import reactHooks from 'eslint-plugin-react-hooks';
import importPlugin from 'eslint-plugin-import';

export default tseslint.config(
  { ignores: ['dist/', 'build*/', 'node_modules/', 'web/engine/generated/'] },
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks, import: importPlugin },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'warn',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      // Imports flow one way: engine <- shell/documents <- modules; modules never import each other.
      'import/no-restricted-paths': [
        'error',
        {
          zones: [
            { target: './web/engine', from: ['./web/shell', './web/documents', './web/modules'] },
            { target: './web/modules/quality', from: ['./web/modules/machining', './web/modules/management'] },
            { target: './web/modules/machining', from: ['./web/modules/quality', './web/modules/management'] },
            { target: './web/modules/management', from: ['./web/modules/quality', './web/modules/machining'] },
          ],
        },
      ],
    },
  },
  {
    // Toasts go through web/shell/toast.ts, so the library is swapped or faked in one place.
    files: ['web/**/*.{ts,tsx}'],
    ignores: ['web/shell/toast.ts', 'web/shell/frame/ToastHost.tsx'],
    rules: {
      'no-restricted-imports': ['error', { paths: [{ name: 'sonner', message: 'Use the toast facade of web/shell/toast.ts.' }] }],
    },
  },
);
